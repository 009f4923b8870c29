// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CountryFile.h"

#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// The file's fields come trimmed of white space, line ends included.
std::string_view trimmedField(std::string_view text) {
    // The cast matters where char is signed: without it bytes of 0x80 and above would be negative
    // and be trimmed as white space.
    const auto isWhiteSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Empty parts are kept, so a field's index is its column: "a,,b" gives "a", "" and "b", and empty
// text gives one empty part. The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Decimal digits after an optional "+"; an entity number or zone is never above 9999.
std::optional<int> number(std::string_view text) {
    text = trimmedField(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // all_of holds for no characters at all, hence the separate test for empty text. A minus sign
    // or a second "+" fails as a non-digit.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long value = 0;
    // Too many digits for a long long come back as an error, not as a wrapped value, so the limit
    // of 9999 is compared only with a number really read.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 9999)
        return std::nullopt;
    return int(value);
}

// A prefix or an exact call of the file, with where it is.
struct Alias {
    std::string_view name; // in the line it was read from
    CallLocation location;
    bool exact = false;
};

// The name ends at the first override mark, and of the overrides only the one in round brackets is
// used. It replaces the zone in this call's own copy of `entity`, so the next alias starts from
// the entity's zone again. "=SP3ABC(14)[28]" gives the exact call SP3ABC in zone 14; "=" alone has
// no name and gives nothing.
std::optional<Alias> parseAlias(std::string_view alias, CallLocation entity) {
    const bool exact = alias.starts_with('=');
    if (exact)
        alias.remove_prefix(1);
    const size_t end = alias.find_first_of("([<{~");
    const std::string_view name = alias.substr(0, end);
    if (name.empty())
        return std::nullopt;
    if (end != std::string_view::npos) {
        const size_t open = alias.find('(');
        const size_t close = alias.find(')', open);
        if (open != std::string_view::npos && close != std::string_view::npos)
            if (const std::optional<int> zone = number(alias.substr(open + 1, close - open - 1)))
                entity.cqZone = *zone;
    }
    return Alias{name, entity, exact};
}

// Calls `visit` with each alias of the file's lines, in the file's order.
template <typename Visit> void forEachAlias(const std::vector<std::string>& lines, Visit visit) {
    // The names handed to `visit` are views into `lines`: a visitor that keeps one longer than the
    // lines live must copy it.
    for (const std::string& line : lines) {
        const std::vector<std::string_view> fields = splitOn(line, ',');
        // The aliases are the tenth field. A shorter line, or one whose entity number or zone does
        // not parse, is passed over without an error.
        if (fields.size() < 10)
            continue;
        const std::optional<int> dxcc = number(fields[2]);
        const std::optional<int> zone = number(fields[4]);
        if (!dxcc || !zone)
            continue;
        std::string_view aliases = trimmedField(fields[9]);
        // Left on, the ";" would become part of the name of a last alias that has no override.
        if (aliases.ends_with(';'))
            aliases.remove_suffix(1);
        for (const std::string_view alias : splitOn(aliases, ' '))
            if (const std::optional<Alias> parsed = parseAlias(trimmedField(alias), {*dxcc, *zone}))
                visit(*parsed);
    }
}

} // namespace

CountryFile CountryFile::parse(QIODevice& device, const QString& fileNameForErrors) {
    const std::vector<std::string> lines = readTextLines(device);
    // The aliases are counted first, so that each table is made its size at once: growing it
    // step by step took most of the loading time.
    size_t exactCount = 0;
    size_t prefixCount = 0;
    // Repeated names are counted too, so a table may get more room than it needs but not less.
    forEachAlias(lines, [&](const Alias& alias) { ++(alias.exact ? exactCount : prefixCount); });
    CountryFile file;
    file.m_exact.reserve(exactCount);
    file.m_prefixes.reserve(prefixCount);
    // The first line naming a prefix or call is the one that counts, as in the file's order.
    forEachAlias(lines, [&](const Alias& alias) {
        (alias.exact ? file.m_exact : file.m_prefixes).insert(alias.name, alias.location);
        // lower_bound keeps each list ascending and without repeats: zones met as 5, 3, 5, 4 end
        // as 3, 4, 5.
        std::vector<int>& zones = file.m_entityZones[alias.location.dxcc];
        const auto at = std::lower_bound(zones.begin(), zones.end(), alias.location.cqZone);
        if (at == zones.end() || *at != alias.location.cqZone)
            zones.insert(at, alias.location.cqZone);
    });
    // Unfit lines are skipped one by one, so a file of another kind shows itself here, by leaving
    // both tables empty.
    if (file.entryCount() == 0)
        throw QuorvelError::badFormat(fileNameForErrors,
                                      QStringLiteral("Plik nie zawiera listy prefiksów."));
    return file;
}

CountryFile CountryFile::load(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    return parse(file, fileName);
}

// The pointer leads into this object's table and must not outlive it. Bytes are compared as they
// stand, without folding case.
const CallLocation* CountryFile::exactCall(std::string_view call) const {
    return m_exact.find(call);
}

std::vector<int> CountryFile::entityZones(int dxcc) const {
    const auto found = m_entityZones.find(dxcc);
    return found == m_entityZones.end() ? std::vector<int>() : found->second;
}

const CallLocation* CountryFile::longestPrefix(std::string_view call) const {
    return m_prefixes.findLongestPrefix(call);
}

// A named file is returned without a look at whether it exists, so a wrong name comes out when the
// file is loaded instead of another file quietly taking its place. Of the copies, the one in
// dataDir wins over the one in userDataDir.
QString findCountryFile(const QString& namedFile, const ProgramPaths& paths,
                        const QString& systemFile) {
    if (!namedFile.isEmpty())
        return namedFile;
    for (const QString& dir : {paths.dataDir, paths.userDataDir}) {
        const QString copy = QDir(dir).filePath(QLatin1String(kCountryFileName));
        if (QFileInfo(copy).isFile())
            return copy;
    }
    return QFileInfo(systemFile).isFile() ? systemFile : QString();
}

QString countryFileMissingText() {
    return QStringLiteral("Nie znaleziono pliku cty.csv z prefiksami znaków (pakiet "
                          "hamradio-files albo kopia w katalogu programu).");
}

QString requireCountryFile(const QString& namedFile, const ProgramPaths& paths,
                           const QString& systemFile) {
    QString found = findCountryFile(namedFile, paths, systemFile);
    if (found.isEmpty())
        throw QuorvelError(QuorvelError::Kind::MissingFile, countryFileMissingText());
    return found;
}
