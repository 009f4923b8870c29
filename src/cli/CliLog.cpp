// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliLog.h"

#include "cli/CliOutput.h"
#include "core/LogFileSize.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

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

void refuseTemplate(const CliContext& context, const QString& fileName) {
    if (isSameFile(fileName, templatePathFor(context)))
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik \"%1\" jest szablonem dziennika, którego program "
                                          "nigdy nie zapisuje.")
                               .arg(QDir::toNativeSeparators(fileName)),
                           fileName);
}

void refuseOutputOverLog(const CliContext& context, const QString& logFile,
                         const QString& outFile) {
    if (isStandardOutput(outFile))
        return;
    refuseTemplate(context, outFile);
    if (isSameFile(outFile, logFile))
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik wynikowy \"%1\" jest samym dziennikiem, więc "
                                          "nie zostanie nim zastąpiony.")
                               .arg(QDir::toNativeSeparators(outFile)),
                           outFile);
}

LogForWriting openLogForWriting(CliContext& context, const QString& fileName, bool force) {
    refuseTemplate(context, fileName);
    LogForWriting opened{fileName, std::make_unique<LogLock>(fileName), {}};
    opened.lock->take();
    opened.log = loadLogForCli(context, fileName);
    if (!opened.log.isLog && !force)
        throw QuorvelError(QuorvelError::Kind::Refused,
                           QStringLiteral("Plik \"%1\" nie jest dziennikiem, więc nie zostanie "
                                          "nadpisany bez opcji --force.")
                               .arg(QDir::toNativeSeparators(fileName)),
                           fileName);
    return opened;
}

QString backupFileNameFor(const QString& logFileName) {
    return logFileName + QStringLiteral(".bak");
}

void saveWithBackup(LogForWriting& log) {
    checkUnchangedOnDisk(log.fileName, log.log.fingerprint);
    copyFileAtomically(log.fileName, backupFileNameFor(log.fileName), kMaxLogFileSize);
    SaveLog(log.log.table, log.fileName);
}
