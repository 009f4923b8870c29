#include "core/LogFile.h"

#include "core/FixedText.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr size_t kMaxFieldLength = 255;
constexpr size_t kTemplatePrefixLength = 4;

void openForReading(QFile& file) {
    if (!file.exists())
        throw QuorvelError::missingFile(file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

void checkReadSucceeded(const QFile& file) {
    if (file.error() != QFileDevice::NoError)
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

} // namespace

bool readTextLine(QIODevice& device, std::string& line) {
    line.clear();
    // Small pieces into a stack buffer: no allocation sized for the longest possible line.
    char piece[4096];
    bool readAny = false;
    bool complete = false;
    while (!complete) {
        const qint64 count = device.readLine(piece, qint64(sizeof piece));
        if (count <= 0)
            break;
        readAny = true;
        complete = piece[count - 1] == '\n';
        const size_t room = size_t(kMaxLineLength) - std::min(line.size(), size_t(kMaxLineLength));
        line.append(piece, std::min(size_t(count), room));
    }
    if (complete && !line.empty() && line.back() == '\n')
        line.pop_back();
    if (complete && !line.empty() && line.back() == '\r')
        line.pop_back();
    return readAny;
}

std::vector<std::string> readTextLines(QIODevice& device) {
    std::vector<std::string> lines;
    std::string line;
    while (readTextLine(device, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> readTextFileLines(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    std::vector<std::string> lines = readTextLines(file);
    checkReadSucceeded(file);
    return lines;
}

bool isPreviousVersionHeader(std::string_view header) {
    return toLowerAscii(header).find("date-80m") != std::string::npos;
}

LogRow parseLogLine(std::string_view line, bool templateLine) {
    std::string_view rest = line;
    if (templateLine)
        rest.remove_prefix(std::min(rest.size(), kTemplatePrefixLength));
    LogRow row;
    for (int cell = 0; cell <= 9; ++cell) {
        const size_t separator = rest.find(';');
        const std::string_view field =
            separator == std::string_view::npos ? std::string_view{} : rest.substr(0, separator);
        std::string value(field.substr(0, kMaxFieldLength));
        if (cell == 0)
            value = padCut(value, LogRow::kLabelWidth);
        row.cells[size_t(cell)] = std::move(value);
        if (separator != std::string_view::npos)
            rest.remove_prefix(separator + 1);
    }
    row.cells[10] = std::string(rest);
    return row;
}

LogTable readLogRows(QIODevice& device, bool templateLines) {
    LogTable table;
    std::string line;
    for (int row = 1; row <= LogTable::kRowCount; ++row) {
        if (!readTextLine(device, line))
            line.clear();
        table.row(row) = parseLogLine(line, templateLines);
    }
    return table;
}

std::string formatLog(const LogTable& table) {
    std::string out;
    out.reserve(64 * 1024);
    out.append(kLogHeader).append("\r\n");
    for (int row = 1; row <= LogTable::kRowCount; ++row) {
        const LogRow& logRow = table.row(row);
        out += trimRight(logRow.label());
        for (int cell = 1; cell <= 10; ++cell) {
            out += ';';
            out += logRow.cells[size_t(cell)];
        }
        out += "\r\n";
    }
    return out;
}

bool isSameFile(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

bool isPreviousVersionLog(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    std::string header;
    (void)readTextLine(file, header);
    checkReadSucceeded(file);
    return isPreviousVersionHeader(header);
}

LoadedLog LoadLog(const QString& fileName, const QString& templatePath,
                  const std::function<void()>& announceConversion) {
    LoadedLog loaded;
    loaded.isTemplate = isSameFile(fileName, templatePath);
    if (!loaded.isTemplate && isPreviousVersionLog(fileName)) {
        if (announceConversion)
            announceConversion();
        ConvertPreviousVersionLog(fileName, templatePath);
        loaded.converted = true;
    }
    QFile file(fileName);
    openForReading(file);
    std::string header;
    (void)readTextLine(file, header);
    loaded.table = readLogRows(file, loaded.isTemplate);
    checkReadSucceeded(file);
    return loaded;
}

void writeFileAtomically(const QString& fileName, const std::string& bytes) {
    QSaveFile file(fileName);
    // Unbuffered: a write error must reach us before commit(), which would otherwise rename
    // a short temporary file over the old one when the final flush fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotWrite(fileName, file.errorString());
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw QuorvelError::cannotWrite(fileName, reason);
    }
    if (!file.commit())
        throw QuorvelError::cannotWrite(fileName, file.errorString());
}

void SaveLog(const LogTable& table, const QString& fileName) {
    writeFileAtomically(fileName, formatLog(table));
}
