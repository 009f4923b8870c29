// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFileInfo>

int runNewCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "new", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    refuseTemplate(context, logFile);
    LogLock lock(logFile);
    lock.take();
    if (QFileInfo::exists(logFile) && !optionSet(parser, "force"))
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik \"%1\" już istnieje, więc nowy dziennik nie "
                                          "zostanie w nim zapisany bez opcji --force.")
                               .arg(QDir::toNativeSeparators(logFile)),
                           logFile);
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
