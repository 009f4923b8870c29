#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/PreviousVersionConversion.h"

#include <QDir>

int runConvertCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, arguments, 1);
    const QString logFile = parser.positionalArguments().at(0);
    const QString shown = QDir::toNativeSeparators(logFile);
    LogLock lock(logFile);
    lock.take();
    if (!isPreviousVersionLog(logFile)) {
        context.out << "Dziennik " << shown << " ma już bieżący format; nic nie zmieniono.\n";
        return 0;
    }
    ConvertPreviousVersionLog(logFile, templatePathFor(context));
    context.out << "Przekonwertowano dziennik " << shown << "; poprzednie dane zapisano w pliku "
                << shown << "~\n";
    return 0;
}
