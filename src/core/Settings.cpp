#include "core/Settings.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QFile>
#include <charconv>
#include <vector>

namespace {

// Reads the lines one value at a time, as the file was written.
class SettingsLines {
public:
    SettingsLines(QIODevice& device, QString fileName)
        : m_fileName(std::move(fileName)), m_lines(readTextLines(device)) {}

    std::string nextLine() { return m_next < m_lines.size() ? m_lines[m_next++] : std::string{}; }

    // Empty lines before a number are passed over; the rest of its line is skipped.
    int nextNumber() {
        while (m_next < m_lines.size() && trimmed(m_lines[m_next]).empty())
            ++m_next;
        if (m_next >= m_lines.size())
            return 0;
        const std::string text = trimLeft(m_lines[m_next++]);
        const std::string token = text.substr(0, text.find_first_of(" \t"));
        return parseNumber(token);
    }

private:
    int parseNumber(const std::string& token) const {
        const char* begin = token.data();
        const char* end = token.data() + token.size();
        if (begin != end && *begin == '+')
            ++begin;
        int value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || stop != end || begin == end)
            throw QuorvelError::badFormat(
                m_fileName, QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą.")
                                .arg(toUnicode(token)));
        return value;
    }

    QString m_fileName;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

} // namespace

Settings parseSettings(QIODevice& device, const QString& fileNameForErrors) {
    SettingsLines lines(device, fileNameForErrors);
    Settings settings;
    settings.logFileName = toUnicode(lines.nextLine());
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
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(fileName, file.errorString());
    Settings settings = parseSettings(file, fileName);
    if (file.error() != QFileDevice::NoError)
        throw QuorvelError::cannotRead(fileName, file.errorString());
    return settings;
}

std::string formatSettings(const Settings& settings) {
    const std::string lines[] = {toCp1250(settings.logFileName),
                                 std::string{},
                                 settings.fontName,
                                 std::to_string(settings.fontSize),
                                 std::to_string(settings.fontCharset),
                                 settings.fontStyle,
                                 std::to_string(settings.windowHeight),
                                 std::to_string(settings.windowWidth),
                                 std::to_string(settings.scoreFilter)};
    std::string out;
    for (const std::string& line : lines)
        out.append(line).append("\r\n");
    return out;
}

void WriteSettings(const QString& fileName, const Settings& settings) {
    writeFileAtomically(fileName, formatSettings(settings));
}
