// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogFile.h"

#include "core/FixedText.h"
#include "core/LogFileSize.h"
#include "core/LogHeader.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"
#include "core/TemplateLine.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>

namespace {

// Recognises, parses, formats, loads and saves log files. LoadLog() checks the size, converts a
// previous-version log where needed, then takes the fingerprint, the header and the rows from one
// open file, in that order, because readLogRows() starts where the header line ended. formatLog()
// is the way back from table to bytes, and SaveLog() hands its result to the atomic write.
std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool isLogHeader(std::string_view header) {
    // Lowering changes ASCII letters only, so the Polish letter in the header must match byte for
    // byte. The previous-version test gets the line untrimmed.
    const std::string lower = toLowerAscii(withoutTrailingBlanks(header));
    return lower == toLowerAscii(logHeader()) || lower == toLowerAscii(convertedLogHeader()) ||
           isPreviousVersionHeader(header);
}

LogRow parseLogLine(std::string_view line, bool templateLine) {
    std::string_view rest = templateLine ? TemplateLine::logLine(line) : line;
    LogRow row;
    for (int cell = 0; cell <= 9; ++cell) {
        // A field counts only when a separator follows it. Without one the cell stays empty and
        // `rest` is kept, so the text after the last separator lands in cell 10: "A;B" gives cell
        // 0 "A", cells 1 to 9 empty and cell 10 "B".
        const size_t separator = rest.find(';');
        const std::string_view field =
            separator == std::string_view::npos ? std::string_view{} : rest.substr(0, separator);
        std::string value(field.substr(0, LogRow::kMaxCellLength));
        // The label is padded to its full 32 bytes, so its fields can be read by position even
        // when the file holds it shortened.
        if (cell == 0)
            value = padCut(value, LogRow::kLabelWidth);
        row.cells[size_t(cell)] = std::move(value);
        if (separator != std::string_view::npos)
            rest.remove_prefix(separator + 1);
    }
    // The last cell takes all that is left, further separators included, and is not cut to
    // kMaxCellLength. Cell 11 is not touched.
    row.cells[10] = std::string(rest);
    return row;
}

LogTable readLogRows(QIODevice& device, bool templateLines) {
    LogTable table;
    std::string line;
    for (int row = 1; row <= LogTable::kRowCount; ++row) {
        // The loop goes on after the last line, so that every row of the table is set. For a plain
        // log such a row gets a label of 32 blanks and empty cells.
        if (!readTextLine(device, line))
            line.clear();
        table.row(row) = parseLogLine(line, templateLines);
    }
    return table;
}

std::string formatLog(const LogTable& table) {
    std::string out;
    out.reserve(64 * 1024);
    out.append(logHeader()).append("\r\n");
    for (int row = 1; row <= LogTable::kRowCount; ++row) {
        const LogRow& logRow = table.row(row);
        // The padding of the label is not stored; parseLogLine() puts it back on loading.
        out += trimRight(logRow.label());
        for (int cell = 1; cell <= 10; ++cell) {
            out += ';';
            out += logRow.cells[size_t(cell)];
        }
        out += "\r\n";
    }
    return out;
}

LoadedLog LoadLog(const QString& fileName, const QString& templatePath,
                  const std::function<void()>& announceConversion) {
    LoadedLog loaded;
    loaded.isTemplate = isSameFile(fileName, templatePath);
    {
        // The size is checked ahead of the conversion, which rewrites the file, and the block
        // closes this handle first. The check is repeated below because the file may be a
        // converted one by then.
        QFile file(fileName);
        openForReading(file);
        checkFileSize(file, kMaxLogFileSize);
    }
    if (!loaded.isTemplate && isPreviousVersionLog(fileName)) {
        if (announceConversion)
            announceConversion();
        ConvertPreviousVersionLog(fileName, templatePath);
        loaded.converted = true;
    }
    QFile file(fileName);
    openForReading(file);
    checkFileSize(file, kMaxLogFileSize);
    // fingerprintOf() leaves the file at its start, so the header is read from the first byte.
    // Using the same open file ties the fingerprint to the content the rows come from.
    loaded.fingerprint = fingerprintOf(file);
    std::string header;
    (void)readTextLine(file, header);
    loaded.isLog = isLogHeader(header) && !loaded.fingerprint.holdsNul;
    loaded.table = readLogRows(file, loaded.isTemplate);
    // readLogRows() takes a line it cannot get for a missing one, so the file is asked here
    // whether a read error lay behind it.
    checkReadSucceeded(file);
    return loaded;
}

bool fileHoldsLog(const QString& fileName) {
    if (!QFile::exists(fileName))
        return false;
    QFile file(fileName);
    openForReading(file);
    checkFileSize(file, kMaxLogFileSize);
    if (fingerprintOf(file).holdsNul)
        return false;
    std::string header;
    (void)readTextLine(file, header);
    checkReadSucceeded(file);
    return isLogHeader(header);
}

QuorvelError changedOnDiskRefusal(const QString& fileName) {
    return QuorvelError(QuorvelError::Kind::Refused,
                        QStringLiteral("Plik \"%1\" zmienił się na dysku od chwili wczytania, "
                                       "więc nie został zapisany.")
                            .arg(QDir::toNativeSeparators(fileName)),
                        fileName);
}

void checkUnchangedOnDisk(const QString& fileName, const FileFingerprint& loaded) {
    // The modification time is compared too, so a file rewritten with the same bytes at another
    // time counts as changed, and so does one that has been removed.
    if (fingerprintOfFile(fileName) != loaded)
        throw changedOnDiskRefusal(fileName);
}

void SaveLog(const LogTable& table, const QString& fileName) {
    writeFileAtomically(fileName, formatLog(table));
}
