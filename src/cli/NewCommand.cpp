#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/LogFile.h"

#include <QDir>

int runNewCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "new", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const QString templatePath = templatePathFor(context);
    const LoadedLog fresh = LoadLog(templatePath, templatePath);
    SaveLog(fresh.table, logFile);
    if (optionSet(parser, "json")) {
        writeJson(context.out, {{"log", logFile}, {"created", true}});
        return 0;
    }
    context.out << "Utworzono dziennik " << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
