#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "verification/MarkVerified.h"

#include <QDate>
#include <QDir>

int runVerifyCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    // Without --date the mark is what the desktop's date dialog proposes for today.
    const QCommandLineOption dateOption(QStringLiteral("date"), {}, QStringLiteral("text"),
                                        proposedMarkText(QDate::currentDate()));
    parser.addOption(dateOption);
    parseCommandArguments(parser, arguments, 1);
    const QString logFile = parser.positionalArguments().at(0);
    LoadedLog log = loadLogForCli(context, logFile);
    // The template is read as a fresh log; writing the marks back would overwrite it.
    if (log.isTemplate)
        throw QuorvelError(QuorvelError::Kind::Usage,
                           QStringLiteral("Szablon dziennika nie może być zapisany"), logFile);
    const int marked = MarkVerified(log.table, toCp1250(parser.value(dateOption)));
    SaveLog(log.table, logFile);
    context.out << "Zweryfikowano wpisów: " << marked << "; zapisano dziennik "
                << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
