// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/PreviousVersionConversion.h"

#include <QDir>

int runConvertCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "convert", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const QString shown = QDir::toNativeSeparators(logFile);
    const bool json = optionSet(parser, "json");
    LogLock lock(logFile);
    lock.take();
    if (!isPreviousVersionLog(logFile)) {
        if (json)
            writeJson(context.out, {{"log", logFile}, {"converted", false}});
        else
            context.out << "Dziennik " << shown << " ma już bieżący format; nic nie zmieniono.\n";
        return 0;
    }
    ConvertPreviousVersionLog(logFile, templatePathFor(context));
    if (json) {
        writeJson(context.out,
                  {{"log", logFile}, {"converted", true}, {"backup", logFile + QLatin1Char('~')}});
        return 0;
    }
    context.out << "Przekonwertowano dziennik " << shown << "; poprzednie dane zapisano w pliku "
                << shown << "~\n";
    return 0;
}
