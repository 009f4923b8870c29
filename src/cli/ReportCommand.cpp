#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "verification/VerificationReport.h"

#include <QDir>

int runReportCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption callOption(QStringLiteral("call"), {}, QStringLiteral("call"));
    const QCommandLineOption dateOption(QStringLiteral("date"), {}, QStringLiteral("text"),
                                        todayShortDate());
    parser.addOption(callOption);
    parser.addOption(dateOption);
    parseCommandArguments(parser, arguments, 2);
    const QString logFile = parser.positionalArguments().at(0);
    const QString reportFile = parser.positionalArguments().at(1);
    refuseOutputOverLog(context, logFile, reportFile);
    const LoadedLog log = loadLogForCli(context, logFile);
    const std::string stationCall = toUpperAscii(toCp1250(parser.value(callOption)));
    writeVerificationReport(
        reportFile,
        BuildVerificationReport(log.table, stationCall, toCp1250(parser.value(dateOption))));
    context.out << "Dane zostały zapisane do pliku " << QDir::toNativeSeparators(reportFile)
                << "\n";
    return 0;
}
