#include "cli/CliLog.h"

#include <QDir>

QString templatePathFor(const CliContext& context) {
    return context.paths.templatePath();
}

LoadedLog loadLogForCli(CliContext& context, const QString& fileName) {
    return LoadLog(fileName, templatePathFor(context), [&] {
        context.err << "Dziennik " << QDir::toNativeSeparators(fileName)
                    << " pochodzi z poprzedniej wersji programu; przekonwertowano go, kopia: "
                    << QDir::toNativeSeparators(fileName) << "~\n";
        context.err.flush();
    });
}
