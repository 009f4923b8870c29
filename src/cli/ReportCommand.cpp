// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/FixedText.h"
#include "verification/VerificationReport.h"

#include <QDir>

// Writes the verification report of a log to a file or to standard output. The output name is
// checked against --json and against the log before anything is read. The report is then built in
// memory from the log, the call and the date, and handed over in one write. Confirmation comes
// last, so it is not printed when writing fails.
int runReportCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "report", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const QString reportFile = parser.positionalArguments().at(1);
    const bool json = optionSet(parser, "json");
    // Both the report and the JSON answer would land in the same stream, and a reader could not
    // parse it.
    if (json && isStandardOutput(reportFile))
        throw CliUsageError(QStringLiteral("Z opcją --json raport nie może iść na standardowe "
                                           "wyjście."));
    refuseOutputOverLog(context, logFile, reportFile);
    const LogTable log = readLogForCli(context, logFile);
    const std::string stationCall = toUpperAscii(toCp1250(optionValue(parser, "call", {})));
    const std::string dateText = toCp1250(optionValue(parser, "date", todayDateText()));
    writeOutput(context, reportFile,
                reportFileBytes(BuildVerificationReport(log, stationCall, dateText)));
    if (json)
        writeJson(context.out, {{"log", logFile}, {"report", reportFile}});
    else
        reportWritten(context, reportFile,
                      QStringLiteral("Dane zostały zapisane do pliku ") +
                          QDir::toNativeSeparators(reportFile));
    return 0;
}
