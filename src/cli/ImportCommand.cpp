#include "cli/CliCommands.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifImport.h"
#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject resultJson(const AdifImportResult& result) {
    return {{"records", result.records},
            {"filled_entities", result.filledEntities},
            {"filled_zones", result.filledZones},
            {"error_entries", result.errorEntries}};
}

void printSummary(QTextStream& out, const AdifImportResult& result, const QString& errorList) {
    out << "Dane zostały zaimportowane.\n"
        << "Rekordy: " << result.records << "\n"
        << "Wypełnione podmioty: " << result.filledEntities << "\n"
        << "Wypełnione strefy: " << result.filledZones << "\n"
        << "Wpisy w pliku " << QDir::toNativeSeparators(errorList) << ": " << result.errorEntries
        << "\n";
}

} // namespace

int runImportCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    const QCommandLineOption force = forceOption();
    parser.addOption(jsonOption);
    parser.addOption(force);
    parseCommandArguments(parser, arguments, 2);
    const QString logFile = parser.positionalArguments().at(0);
    const QString adifFile = parser.positionalArguments().at(1);
    LogForWriting log = openLogForWriting(context, logFile, parser.isSet(force));
    AdifImportResult result;
    ImportAdifFile(log.log.table, adifFile, context.paths, result);
    // An import whose log cannot be saved leaves no entries behind: a retry would list
    // them again.
    if (result.modified()) {
        try {
            saveWithBackup(log);
        } catch (const QuorvelError&) {
            takeBackErrorListEntries(context.paths.errorListPath(), result.errorListSizeBefore);
            throw;
        }
    }
    if (parser.isSet(jsonOption))
        context.out << QJsonDocument(resultJson(result)).toJson(QJsonDocument::Compact) << "\n";
    else
        printSummary(context.out, result, context.paths.errorListPath());
    return 0;
}
