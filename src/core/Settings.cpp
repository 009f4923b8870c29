// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <charconv>
#include <string_view>

namespace {

// Reads the lines one value at a time, as the file was written, and never more of the
// file than the values need.
class SettingsLines {
public:
    SettingsLines(QIODevice& device, QString fileName)
        : m_device(device), m_fileName(std::move(fileName)) {}

    std::string nextLine() {
        std::string line;
        // The end of the device and an empty line look the same to the caller: both give an empty
        // string.
        return readTextLine(m_device, line) ? line : std::string{};
    }

    // Empty lines before a number are passed over; the rest of its line is skipped.
    int nextNumber() {
        std::string line;
        while (readTextLine(m_device, line)) {
            const std::string text = trimLeft(line);
            if (trimmed(text).empty())
                continue;
            // Only the first word counts, so "12 pt" reads as 12; text glued to the digits, as in
            // "12pt", is refused by parseNumber.
            return parseNumber(text.substr(0, text.find_first_of(" \t")));
        }
        return 0;
    }

private:
    int parseNumber(const std::string& token) const {
        const char* begin = token.data();
        const char* end = token.data() + token.size();
        // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
        if (begin != end && *begin == '+')
            ++begin;
        int value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // A number must fill the whole token and fit an int: "12x" stops before the end,
        // 2147483648 is out of range, and a lone "+" leaves nothing to read.
        if (error != std::errc() || stop != end || begin == end)
            throw QuorvelError::badFormat(
                m_fileName, QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą.")
                                .arg(toUnicode(token)));
        return value;
    }

    // Held by reference: the device must outlive this object, and each read moves its position on.
    QIODevice& m_device;
    QString m_fileName;
};

// Paths that Windows-1250 can hold keep the file's plain form; any other is written as a
// "file:" URL, percent-encoded ASCII that survives the file's encoding and reads back whole.
constexpr std::string_view kUrlPathPrefix = "file:";

std::string formatLogPath(const QString& path) {
    const std::string plain = toCp1250(path);
    // The round trip shows whether Windows-1250 holds every character. A plain path that itself
    // begins with "file:" also goes out as a URL, or parseLogPath would take it for one.
    if (toUnicode(plain) == path && !std::string_view(plain).starts_with(kUrlPathPrefix))
        return plain;
    const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
    return std::string(url.constData(), size_t(url.size()));
}

QString parseLogPath(const std::string& line) {
    if (!std::string_view(line).starts_with(kUrlPathPrefix))
        return toUnicode(line);
    const QUrl url = QUrl::fromEncoded(QByteArray(line.data(), qsizetype(line.size())));
    // A line with the prefix that does not parse as a local file URL is still read as plain text.
    return url.isLocalFile() ? url.toLocalFile() : toUnicode(line);
}

} // namespace

// Values have no keys, so the calls below must stay in the order of the lines that formatSettings
// writes.
Settings parseSettings(QIODevice& device, const QString& fileNameForErrors) {
    SettingsLines lines(device, fileNameForErrors);
    Settings settings;
    settings.logFileName = parseLogPath(lines.nextLine());
    lines.nextLine();
    settings.fontName = lines.nextLine();
    settings.fontSize = lines.nextNumber();
    settings.fontCharset = lines.nextNumber();
    settings.fontStyle = lines.nextLine();
    settings.windowHeight = lines.nextNumber();
    settings.windowWidth = lines.nextNumber();
    settings.scoreFilter = lines.nextNumber();
    return settings;
}

std::optional<Settings> ReadSettings(const QString& fileName) {
    QFile file(fileName);
    // Checked first because openForReading throws for a missing file, while here that is an
    // ordinary result.
    if (!QFileInfo::exists(fileName))
        return std::nullopt;
    openForReading(file);
    Settings settings = parseSettings(file, fileName);
    // readTextLine returns false for a failed read just as at the end, so without this check a
    // read error would pass as missing values and come back as zeros and empty texts.
    if (file.error() != QFileDevice::NoError)
        throw QuorvelError::cannotRead(fileName, file.errorString());
    return settings;
}

std::string formatSettings(const Settings& settings) {
    const std::string lines[] = {formatLogPath(settings.logFileName),
                                 std::string{},
                                 settings.fontName,
                                 std::to_string(settings.fontSize),
                                 std::to_string(settings.fontCharset),
                                 settings.fontStyle,
                                 std::to_string(settings.windowHeight),
                                 std::to_string(settings.windowWidth),
                                 std::to_string(settings.scoreFilter)};
    std::string out;
    // The last line gets its CR LF too, so the text always ends with a line end.
    for (const std::string& line : lines)
        out.append(line).append("\r\n");
    return out;
}

void WriteSettings(const QString& fileName, const Settings& settings) {
    writeFileAtomically(fileName, formatSettings(settings));
}
