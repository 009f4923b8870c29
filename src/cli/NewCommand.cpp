#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/LogFile.h"

#include <QDir>

int runNewCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, arguments, 1);
    const QString logFile = parser.positionalArguments().at(0);
    const QString templatePath = templatePathFor(context);
    const LoadedLog fresh = LoadLog(templatePath, templatePath);
    SaveLog(fresh.table, logFile);
    context.out << "Utworzono dziennik " << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
