#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "verification/MarkVerified.h"

#include <QDate>
#include <QDir>

int runVerifyCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "verify", arguments);
    // Without --date the mark is what the desktop's date dialog proposes for today.
    const QString mark = optionValue(parser, "date", proposedMarkText(QDate::currentDate()));
    const QString logFile = parser.positionalArguments().at(0);
    LoadedLog log = loadLogForCli(context, logFile);
    // The template is read as a fresh log; writing the marks back would overwrite it.
    if (log.isTemplate)
        throw QuorvelError(QuorvelError::Kind::Usage,
                           QStringLiteral("Szablon dziennika nie może być zapisany."), logFile);
    const int marked = MarkVerified(log.table, toCp1250(mark));
    SaveLog(log.table, logFile);
    if (optionSet(parser, "json")) {
        writeJson(context.out, {{"log", logFile}, {"marked", marked}});
        return 0;
    }
    context.out << "Zweryfikowano wpisów: " << marked << "; zapisano dziennik "
                << QDir::toNativeSeparators(logFile) << "\n";
    return 0;
}
