#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFileInfo>

int runNewCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption force = forceOption();
    parser.addOption(force);
    parseCommandArguments(parser, arguments, 1);
    const QString logFile = parser.positionalArguments().at(0);
    refuseTemplate(context, logFile);
    LogLock lock(logFile);
    lock.take();
    if (QFileInfo::exists(logFile) && !parser.isSet(force))
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik \"%1\" już istnieje, więc nowy dziennik nie "
                                          "zostanie w nim zapisany bez opcji --force.")
                               .arg(QDir::toNativeSeparators(logFile)),
                           logFile);
    const QString templatePath = templatePathFor(context);
    const LoadedLog fresh = LoadLog(templatePath, templatePath);
    SaveLog(fresh.table, logFile);
    context.out << "Utworzono dziennik " << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
