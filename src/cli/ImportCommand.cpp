#include "cli/CliCommands.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifImport.h"
#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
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
    parseCommandArguments(parser, "import", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const QString adifFile = parser.positionalArguments().at(1);
    LogForWriting log = openLogForWriting(context, logFile, optionSet(parser, "force"));
    AdifImportResult result;
    ImportAdifFile(log.log.table, adifFile, context.paths, result);
    // An import whose log cannot be saved leaves no entries behind: a retry would list
    // them again. An import that placed nothing leaves the log as it is.
    if (result.modified()) {
        try {
            saveWithBackup(log);
        } catch (const QuorvelError&) {
            takeBackErrorListEntries(context.paths.errorListPath(), result.errorListSizeBefore);
            throw;
        }
    }
    if (optionSet(parser, "json"))
        writeJson(context.out, resultJson(result));
    else
        printSummary(context.out, result, context.paths.errorListPath());
    return 0;
}
