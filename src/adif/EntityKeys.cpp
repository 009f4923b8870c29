#include "adif/EntityKeys.h"

#include "adif/AdifValues.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <unordered_map>

namespace {

// Template line: characters 1..3 the entity number, 4 a separator, then the row label,
// whose positions 3..7 (characters 7..11 of the line) are the prefix field.
constexpr size_t kLabelStart = 4;
constexpr size_t kKeyStart = 6;
constexpr size_t kKeyLength = 5;

} // namespace

EntityKeyTable LoadEntityKeys(QIODevice& templateFile) {
    EntityKeyTable keys;
    keys.fill(kNoEntityKey);
    std::string line;
    (void)readTextLine(templateFile, line); // header
    for (int slot = 1; slot <= LogTable::kEntitySlotCount; ++slot) {
        if (!readTextLine(templateFile, line))
            break; // missing lines read as empty, which name no entity
        if (line.size() > kLabelStart && line[kLabelStart] == ';')
            continue; // an empty slot
        const std::optional<long long> number =
            parseAdifInteger(trimmed(std::string_view(line).substr(0, 3)));
        if (number && *number >= 0 && *number <= kMaxDxccNumber)
            keys[size_t(*number)] =
                line.size() > kKeyStart ? line.substr(kKeyStart, kKeyLength) : std::string();
    }
    return keys;
}

EntityKeyTable LoadEntityKeys(const QString& templatePath) {
    QFile file(templatePath);
    if (!file.exists())
        throw QuorvelError::missingFile(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(templatePath, file.errorString());
    return LoadEntityKeys(file);
}

EntityRowTable entityRows(const EntityKeyTable& keys, const LogTable& table) {
    std::unordered_map<std::string, int> firstRowOfPrefix;
    for (int row = LogTable::kEntitySlotCount; row >= 1; --row)
        firstRowOfPrefix[table.row(row).prefix()] = row;
    EntityRowTable rows{};
    for (size_t number = 0; number < keys.size(); ++number) {
        const auto found = firstRowOfPrefix.find(keys[number]);
        rows[number] = found == firstRowOfPrefix.end() ? 0 : found->second;
    }
    return rows;
}
