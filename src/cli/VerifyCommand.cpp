// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/LogFile.h"
#include "verification/MarkVerified.h"

#include <QDir>

int runVerifyCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "verify", arguments);
    // Without --date the mark is what the desktop's date dialog proposes for today.
    const QString mark = optionValue(parser, "date", todayDateText());
    const QString logFile = parser.positionalArguments().at(0);
    LogSession log = openLogForWriting(context, logFile, optionSet(parser, "force"));
    const int marked = MarkVerified(log.table(), toCp1250(mark));
    // Nothing marked: the log is left as it is, not written again.
    if (marked > 0)
        saveWithBackup(context, log);
    if (optionSet(parser, "json")) {
        writeJson(context.out, {{"log", logFile}, {"marked", marked}});
        return 0;
    }
    if (marked == 0)
        context.out << "Zweryfikowano wpisów: 0; dziennika " << QDir::toNativeSeparators(logFile)
                    << " nie zmieniono\n";
    else
        context.out << "Zweryfikowano wpisów: " << marked << "; zapisano dziennik "
                    << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
