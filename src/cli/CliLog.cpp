// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliLog.h"

#include "cli/CliOutput.h"
#include "core/LogFileSize.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QDir>

// Opens, reads and saves logs for the commands through LogSession, whose questions are answered
// without a user. Reading commands use CliReadingAnswers, which agrees to go on without the lock;
// writing ones use CliLogAnswers, which throws when the lock is held or fails. A writing command
// calls openLogForWriting, changes the session's table and passes the same session to
// saveWithBackup.
QString templatePathFor(const CliContext& context) {
    return context.paths.templatePath();
}

namespace {

// A command that only reads the log reads it also while another program holds it; but a
// previous-version log is converted only under its lock, never under another program's feet.
class CliReadingAnswers final : public CliLogAnswers {
public:
    using CliLogAnswers::CliLogAnswers;
    bool openReadOnly(const QString&, const LogLock&) override { return true; }
    bool goOnWithoutLock(const LogLock&) override { return true; }
};

} // namespace

// CliReadingAnswers replaces just the two lock answers; the others, such as the notice of a
// conversion, are those of CliLogAnswers.
LogTable readLogForCli(CliContext& context, const QString& fileName) {
    CliReadingAnswers answers(context, false);
    return LogSession::read(fileName, templatePathFor(context), answers);
}

void refuseTemplate(const CliContext& context, const QString& fileName) {
    LogSession::refuseTemplate(fileName, templatePathFor(context));
}

void refuseOutputOverLog(const CliContext& context, const QString& logFile,
                         const QString& outFile) {
    // "-" is not a path here, so it must not be compared with the log and the template.
    if (isStandardOutput(outFile))
        return;
    LogSession::refuseAsOutput(outFile, logFile, templatePathFor(context));
}

// Throws instead of returning false, so the command ends with the lock's own explanation of who or
// what stands in the way.
bool CliLogAnswers::openReadOnly(const QString&, const LogLock& heldLock) {
    throw heldLock.refusal(LogLock::Outcome::HeldElsewhere);
}

bool CliLogAnswers::goOnWithoutLock(const LogLock& failedLock) {
    throw failedLock.refusal(LogLock::Outcome::Failed);
}

void CliLogAnswers::conversionStarts(const QString& fileName) {
    // The notice goes to err so that JSON on out stays parsable, and it is flushed at once instead
    // of waiting in the stream's buffer.
    m_context.err << "Dziennik " << QDir::toNativeSeparators(fileName)
                  << " pochodzi z poprzedniej wersji programu; przekonwertowano go, kopia: "
                  << QDir::toNativeSeparators(conversionBackupFileName(fileName)) << "\n";
    m_context.err.flush();
}

// The one answer that --force changes; a held lock or a file changed on disk is refused with it as
// well.
bool CliLogAnswers::overwriteNotALog(const QString& fileName, NotALog) {
    if (m_force)
        return true;
    throw QuorvelError(QuorvelError::Kind::Refused,
                       QStringLiteral("Plik \"%1\" nie jest dziennikiem, więc nie zostanie "
                                      "nadpisany bez opcji --force.")
                           .arg(QDir::toNativeSeparators(fileName)),
                       fileName);
}

LogSessionQuestions::DiskChange CliLogAnswers::changedOnDisk(const QString& fileName) {
    throw changedOnDiskRefusal(fileName);
}

LogSession openLogForWriting(CliContext& context, const QString& fileName, bool force) {
    // Comes before open, so a writing command does not get as far as locking or loading the
    // template.
    refuseTemplate(context, fileName);
    CliLogAnswers answers(context, force);
    LogSession log;
    (void)log.open(fileName, templatePathFor(context), answers);
    (void)log.confirmWritable(answers);
    return log;
}

// The answers are made anew with force off, so a question about overwriting a file that is not a
// log would be refused here, whatever was passed when the log was opened.
void saveWithBackup(CliContext& context, LogSession& log) {
    CliLogAnswers answers(context, false);
    (void)log.save(templatePathFor(context), answers, LogSession::Backup::Keep);
}
