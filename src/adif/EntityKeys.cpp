// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/EntityKeys.h"

#include "adif/AdifValues.h"
#include "core/FixedText.h"
#include "core/LogTable.h"
#include "core/TemplateLine.h"
#include "core/TextFile.h"

#include <QFile>
#include <unordered_map>

// Links DXCC entity numbers to rows of the log table in two steps. LoadEntityKeys reads the
// template, one line per entity slot after a header, and files each slot's prefix text under its
// number. entityRows then finds the row with the same prefix, so the template and the table must
// write prefixes alike.
EntityKeyTable LoadEntityKeys(QIODevice& templateFile) {
    EntityKeyTable keys;
    keys.fill(kNoEntityKey);
    std::string line;
    (void)readTextLine(templateFile, line); // header
    for (int slot = 1; slot <= LogTable::kEntitySlotCount; ++slot) {
        if (!readTextLine(templateFile, line))
            break; // missing lines read as empty, which name no entity
        if (TemplateLine::logLine(line).starts_with(';'))
            continue; // an empty slot
        const std::optional<long long> number =
            parseAdifInteger(trimmed(TemplateLine::numberField(line)));
        // The number becomes an array index, so the range check must come first. If two slots give
        // the same number, the later one wins.
        if (number && *number >= 0 && *number <= kMaxDxccNumber)
            keys[size_t(*number)] =
                line.size() > TemplateLine::kPrefixStart
                    ? line.substr(TemplateLine::kPrefixStart, TemplateLine::kPrefixLength)
                    : std::string();
    }
    return keys;
}

EntityKeyTable LoadEntityKeys(const QString& templatePath) {
    QFile file(templatePath);
    openForReading(file);
    return LoadEntityKeys(file);
}

EntityRowTable entityRows(const EntityKeyTable& keys, const LogTable& table) {
    std::unordered_map<std::string, int> firstRowOfPrefix;
    // Going backwards lets the lowest row overwrite the others when several share a prefix.
    for (int row = LogTable::kEntitySlotCount; row >= 1; --row)
        firstRowOfPrefix[table.row(row).prefix()] = row;
    EntityRowTable rows{};
    for (size_t number = 0; number < keys.size(); ++number) {
        const auto found = firstRowOfPrefix.find(keys[number]);
        // Rows start at 1, which leaves 0 to mean that no row has this prefix.
        rows[number] = found == firstRowOfPrefix.end() ? 0 : found->second;
    }
    return rows;
}
