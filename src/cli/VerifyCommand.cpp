#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "verification/MarkVerified.h"

#include <QDate>
#include <QDir>

int runVerifyCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    // Without --date the mark is what the desktop's date dialog proposes for today.
    const QCommandLineOption dateOption(QStringLiteral("date"), {}, QStringLiteral("text"),
                                        proposedMarkText(QDate::currentDate()));
    const QCommandLineOption force = forceOption();
    parser.addOption(dateOption);
    parser.addOption(force);
    parseCommandArguments(parser, arguments, 1);
    const QString logFile = parser.positionalArguments().at(0);
    LogForWriting log = openLogForWriting(context, logFile, parser.isSet(force));
    const int marked = MarkVerified(log.log.table, toCp1250(parser.value(dateOption)));
    if (marked == 0) {
        context.out << "Zweryfikowano wpisów: 0; dziennika " << QDir::toNativeSeparators(logFile)
                    << " nie zmieniono\n";
        return 0;
    }
    saveWithBackup(log);
    context.out << "Zweryfikowano wpisów: " << marked << "; zapisano dziennik "
                << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
