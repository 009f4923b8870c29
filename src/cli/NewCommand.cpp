// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/LogSession.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFileInfo>

int runNewCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "new", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const bool force = optionSet(parser, "force");
    refuseTemplate(context, logFile);
    if (QFileInfo::exists(logFile) && !force)
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik \"%1\" już istnieje, więc nowy dziennik nie "
                                          "zostanie w nim zapisany bez opcji --force.")
                               .arg(QDir::toNativeSeparators(logFile)),
                           logFile);
    // The same steps as Nowy and Zapisz jako in the window: the file's lock, and a yes
    // (--force) before a log replaces a file that was not one.
    const QString templatePath = templatePathFor(context);
    CliLogAnswers answers(context, force);
    LogSession log;
    log.newFromTemplate(templatePath, answers);
    (void)log.saveAs(logFile, templatePath, answers);
    if (optionSet(parser, "json")) {
        writeJson(context.out, {{"log", logFile}, {"created", true}});
        return 0;
    }
    context.out << "Utworzono dziennik " << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
