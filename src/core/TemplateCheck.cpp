// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TemplateCheck.h"

#include "core/FileFingerprint.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/LogFileSize.h"
#include "core/LogHeader.h"
#include "core/QuorvelError.h"
#include "core/TemplateLine.h"
#include "core/TextFile.h"

#include <QFile>
#include <algorithm>
#include <charconv>

namespace {

constexpr long kLogLineSeparators = 10;

[[noreturn]] void refuse(const QString& templatePath, const QString& what) {
    throw QuorvelError::badFormat(templatePath, QStringLiteral("szablon jest uszkodzony: ") + what);
}

// Gives 0 when the prefix field is not wholly a number; zones start at 1, so 0 never matches an
// expected zone.
int zoneOf(const std::string& line) {
    const std::string prefix = trimmed(parseLogLine(line, true).prefix());
    int zone = 0;
    const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), zone);
    return error == std::errc() && end == prefix.data() + prefix.size() ? zone : 0;
}

void checkDataLine(const QString& templatePath, int row, const std::string& line) {
    const std::string_view logLine = TemplateLine::logLine(line);
    // Eleven fields need at least ten semicolons, counted after the entity number and its
    // separator.
    if (line.size() < TemplateLine::kLogLineStart ||
        std::count(logLine.begin(), logLine.end(), ';') < kLogLineSeparators)
        refuse(templatePath, QStringLiteral("wiersz %1 nie ma numeru podmiotu i 11 pól "
                                            "oddzielonych średnikami")
                                 .arg(row + 1));
    // Zone rows follow the entity rows, so the first of them must hold zone 1 and the last zone
    // 40.
    const int zone = row - LogTable::kEntitySlotCount;
    if (LogTable::isZoneRow(row) && zoneOf(line) != zone)
        refuse(templatePath,
               QStringLiteral("wiersz %1 powinien opisywać strefę %2").arg(row + 1).arg(zone));
}

} // namespace

void checkTemplate(const QString& templatePath) {
    QFile file(templatePath);
    openForReading(file);
    // The size limit comes before fingerprintOf, so an oversized file is refused before its
    // content is examined.
    checkFileSize(file, kMaxLogFileSize);
    if (fingerprintOf(file).holdsNul)
        refuse(templatePath, QStringLiteral("zawiera bajty zerowe (plik binarny lub UTF-16)"));
    std::string line;
    bool cut = false;
    // Letter case and trailing blanks in the header are forgiven, but a cut line is not.
    if (!readTextLine(file, line, &cut) || cut ||
        toLowerAscii(trimRight(line)) != toLowerAscii(logHeader()))
        refuse(templatePath, QStringLiteral("pierwszy wiersz nie jest nagłówkiem dziennika"));
    for (int row = 1; row <= LogTable::kRowCount; ++row) {
        // When this read fails, the header and row - 1 data lines have been read, which makes row
        // lines in all: ending at row 5 reports 5 instead of 441.
        if (!readTextLine(file, line, &cut))
            refuse(
                templatePath,
                QStringLiteral("ma %1 wierszy zamiast %2").arg(row).arg(LogTable::kRowCount + 1));
        if (cut)
            refuse(templatePath, QStringLiteral("wiersz %1 jest za długi").arg(row + 1));
        checkDataLine(templatePath, row, line);
    }
    while (readTextLine(file, line))
        if (!trimmed(line).empty())
            refuse(templatePath,
                   QStringLiteral("ma więcej niż %1 wierszy").arg(LogTable::kRowCount + 1));
    // The loop above also ends on a read error, which must not pass for the end of the file.
    checkReadSucceeded(file);
}
