#include "cli/CliCommands.h"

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
    LoadedLog log = loadLogForCli(context, logFile);
    // The template is read as a fresh log; saving the import back would overwrite it.
    if (log.isTemplate)
        throw QuorvelError(QuorvelError::Kind::Usage,
                           QStringLiteral("Szablon dziennika nie może być zapisany."), logFile);
    AdifImportResult result;
    ImportAdifFile(log.table, adifFile, context.paths, result);
    SaveLog(log.table, logFile);
    if (optionSet(parser, "json"))
        writeJson(context.out, resultJson(result));
    else
        printSummary(context.out, result, context.paths.errorListPath());
    return 0;
}
