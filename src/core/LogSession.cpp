// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogSession.h"

#include "core/LogFile.h"
#include "core/LogFileSize.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Ties the table in memory to its file, lock and fingerprint. open() and saveAs() keep the new
// lock in a local variable and call forgetFile() only once the new file has been accepted, then
// fill in the new state. save() compares the disk with the stored fingerprint before writing and
// takes a new one afterwards. reload() and newFromTemplate() go through open(), and saveAs() ends
// in save().
QString shown(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

QuorvelError refused(const QString& text, const QString& fileName) {
    return QuorvelError(QuorvelError::Kind::Refused, text, fileName);
}

} // namespace

LogSession::LogSession() = default;
LogSession::~LogSession() = default;
LogSession::LogSession(LogSession&&) noexcept = default;
LogSession& LogSession::operator=(LogSession&&) noexcept = default;

QString backupFileNameFor(const QString& logFileName) {
    return logFileName + QStringLiteral(".bak");
}

void LogSession::refuseTemplate(const QString& fileName, const QString& templatePath) {
    if (isSameFile(fileName, templatePath))
        throw refused(QStringLiteral("Plik \"%1\" jest szablonem dziennika, którego program "
                                     "nigdy nie zapisuje.")
                          .arg(shown(fileName)),
                      fileName);
}

void LogSession::refuseAsOutput(const QString& outFile, const QString& logFile,
                                const QString& templatePath) {
    refuseTemplate(outFile, templatePath);
    if (!logFile.isEmpty() && isSameFile(outFile, logFile))
        throw refused(QStringLiteral("Plik wynikowy \"%1\" jest samym dziennikiem, więc nie "
                                     "zostanie nim zastąpiony.")
                          .arg(shown(outFile)),
                      outFile);
}

bool LogSession::isLockedHere(const QString& fileName) const {
    // Comparing lock file names makes a link to the open log count as the log itself. Without a
    // lock the answer is false, even for the file that is open.
    return m_lock && lockFileNameFor(m_lock->logFileName()) == lockFileNameFor(fileName);
}

std::optional<std::unique_ptr<LogLock>>
LogSession::lockFor(const QString& fileName, LogSessionQuestions& questions, bool& readOnly) {
    readOnly = false;
    // The log open now is already ours: its lock goes over to the file loaded again.
    if (isLockedHere(fileName))
        return std::move(m_lock);
    auto lock = std::make_unique<LogLock>(fileName);
    switch (lock->tryTake()) {
    case LogLock::Outcome::Taken:
        return lock;
    case LogLock::Outcome::Failed:
        if (!questions.goOnWithoutLock(*lock))
            return std::nullopt;
        // An empty pointer means going on without a lock, while nullopt means stopping. `readOnly`
        // stays false here, so the log can still be saved.
        return std::unique_ptr<LogLock>();
    case LogLock::Outcome::HeldElsewhere:
        break;
    }
    if (!questions.openReadOnly(fileName, *lock))
        return std::nullopt;
    readOnly = true;
    return std::unique_ptr<LogLock>();
}

bool LogSession::open(const QString& fileName, const QString& templatePath,
                      LogSessionQuestions& questions) {
    // The template is read, never written: it needs no lock.
    const bool isTemplate = isSameFile(fileName, templatePath);
    // Asked before lockFor(), which moves m_lock out and would make the answer false.
    const bool reloadingOwnFile = !isTemplate && isLockedHere(fileName);
    std::unique_ptr<LogLock> lock;
    bool readOnly = false;
    if (!isTemplate) {
        auto taken = lockFor(fileName, questions, readOnly);
        if (!taken)
            return false;
        lock = std::move(*taken);
    }
    try {
        // Converting writes the file, which is not this program's to write while read-only.
        if (readOnly && isPreviousVersionLog(fileName))
            throw refused(QStringLiteral("Dziennik \"%1\" pochodzi z poprzedniej wersji programu "
                                         "i jest otwarty gdzie indziej, więc nie można go teraz "
                                         "przekonwertować.")
                              .arg(shown(fileName)),
                          fileName);
        // Loading into a local first means that a throw leaves the table, name and fingerprint of
        // the open log as they were.
        LoadedLog loaded =
            LoadLog(fileName, templatePath, [&] { questions.conversionStarts(fileName); });
        // Must come after the load and before the assignments, since it clears the name, the
        // read-only mark and the fingerprint. It also releases the lock of the file open before;
        // on a reload m_lock is already empty, so the lock is held throughout.
        forgetFile();
        m_table = std::move(loaded.table);
        m_fileName = loaded.isTemplate ? QString() : fileName;
        m_modified = false;
        m_lock = std::move(lock);
        m_readOnly = readOnly;
        m_fileWasLog = loaded.isLog || loaded.isTemplate;
        m_fingerprint = loaded.fingerprint;
        return true;
    } catch (...) {
        // The old log stays open after a failed reload, so it gets its lock back; otherwise the
        // lock would be released with the local variable.
        if (reloadingOwnFile)
            m_lock = std::move(lock);
        throw;
    }
}

LogTable LogSession::read(const QString& fileName, const QString& templatePath,
                          LogSessionQuestions& questions) {
    // Only a previous-version log needs the session below; the others are read without a lock.
    if (isSameFile(fileName, templatePath) || !isPreviousVersionLog(fileName))
        return LoadLog(fileName, templatePath).table;
    // The temporary session holds the lock during the conversion and releases it when this
    // function returns.
    LogSession session;
    (void)session.open(fileName, templatePath, questions);
    return std::move(session.m_table);
}

void LogSession::newFromTemplate(const QString& templatePath, LogSessionQuestions& questions) {
    forgetFile();
    if (!QFileInfo::exists(templatePath))
        throw QuorvelError(QuorvelError::Kind::MissingFile,
                           QStringLiteral("Brak pliku wzorcowego QUORVEL.CSV!"), templatePath);
    (void)open(templatePath, templatePath, questions);
}

bool LogSession::reload(const QString& templatePath, LogSessionQuestions& questions) {
    // A copy: open() forgets the name it is handed before it takes it again.
    const QString fileName = m_fileName;
    return open(fileName, templatePath, questions);
}

// The modified mark stays along with the table, so unsaved changes are still known once the file
// is let go. m_fileWasLog goes back to true, so no question is left over from the old file.
void LogSession::forgetFile() {
    m_fileName.clear();
    m_lock.reset();
    m_readOnly = false;
    m_fileWasLog = true;
    m_fingerprint = {};
    m_undoPoint.reset();
}

bool LogSession::mayWrite(LogSessionQuestions& questions) const {
    if (m_readOnly)
        throw refused(QStringLiteral("Dziennik \"%1\" otwarto tylko do odczytu, bo trzyma go "
                                     "inny program, więc można go zapisać tylko pod inną "
                                     "nazwą.")
                          .arg(shown(m_fileName)),
                      m_fileName);
    // The question is put only when the file was not a log, as the first operand decides
    // otherwise.
    return m_fileWasLog ||
           questions.overwriteNotALog(m_fileName, LogSessionQuestions::NotALog::WhenLoaded);
}

bool LogSession::confirmWritable(LogSessionQuestions& questions) {
    if (!mayWrite(questions))
        return false;
    // Keeps the yes, so that the save() that follows does not ask the same question again.
    m_fileWasLog = true;
    return true;
}

bool LogSession::save(const QString& templatePath, LogSessionQuestions& questions, Backup backup) {
    refuseTemplate(m_fileName, templatePath);
    // A yes holds for this save only: a save that does not happen asks again next time.
    if (!mayWrite(questions))
        return false;
    // A file deleted since loading differs too, because its fingerprint then has size -1.
    if (fingerprintOfFile(m_fileName) != m_fingerprint) {
        switch (questions.changedOnDisk(m_fileName)) {
        case LogSessionQuestions::DiskChange::Replace:
            break;
        // Reloading gives up the table in memory, so there is nothing left to write and the save
        // counts as not done.
        case LogSessionQuestions::DiskChange::Reload:
            (void)reload(templatePath, questions);
            return false;
        case LogSessionQuestions::DiskChange::Cancel:
            return false;
        }
    }
    // Copied only after all questions have been answered, and before SaveLog() replaces the
    // content that the backup is to keep.
    if (backup == Backup::Keep)
        copyFileAtomically(m_fileName, backupFileNameFor(m_fileName), kMaxLogFileSize);
    SaveLog(m_table, m_fileName);
    m_fileWasLog = true;
    // Without a new fingerprint the next save would take this program's own write for a change
    // made by another.
    m_fingerprint = fingerprintOfFile(m_fileName);
    m_modified = false;
    return true;
}

bool LogSession::saveAs(const QString& fileName, const QString& templatePath,
                        LogSessionQuestions& questions) {
    refuseTemplate(fileName, templatePath);
    // Has to be known before m_lock is moved, and every early exit below uses it to decide whether
    // the lock goes back.
    const bool alreadyOurs = isLockedHere(fileName);
    std::unique_ptr<LogLock> lock;
    if (alreadyOurs) {
        // Taken out of the session because forgetFile() below would release it.
        lock = std::move(m_lock);
    } else {
        lock = std::make_unique<LogLock>(fileName);
        const LogLock::Outcome outcome = lock->tryTake();
        if (outcome == LogLock::Outcome::HeldElsewhere)
            throw lock->refusal(outcome);
        if (outcome == LogLock::Outcome::Failed) {
            if (!questions.goOnWithoutLock(*lock))
                return false;
            // An untaken lock object must not reach m_lock, where isLockedHere() would take it for
            // a lock that is held.
            lock.reset();
        }
    }
    try {
        // A new file needs no question, and neither does one that already holds a log; the order
        // also keeps fileHoldsLog() from being called for a missing file.
        if (QFileInfo::exists(fileName) && !fileHoldsLog(fileName) &&
            !questions.overwriteNotALog(fileName, LogSessionQuestions::NotALog::OnDisk)) {
            if (alreadyOurs)
                m_lock = std::move(lock);
            return false;
        }
    } catch (...) {
        // fileHoldsLog() throws when the file cannot be read; the open log then keeps its lock.
        if (alreadyOurs)
            m_lock = std::move(lock);
        throw;
    }
    // Carried around forgetFile(), which drops the undo point, so that the last bulk change can
    // still be undone under the new name.
    std::optional<UndoPoint> undoPoint = std::move(m_undoPoint);
    // This also clears the read-only mark and sets m_fileWasLog, so save() below does not refuse a
    // log that was opened read-only or ask again about overwriting.
    forgetFile();
    m_undoPoint = std::move(undoPoint);
    m_fileName = fileName;
    m_lock = std::move(lock);
    // The user chose to replace the file as it is now.
    m_fingerprint = fingerprintOfFile(fileName);
    // The fingerprint was taken just before, so save() asks about a change on disk only if the
    // file changed in between.
    return save(templatePath, questions);
}

bool LogSession::keepUndoPointIfChanged(UndoPoint before) {
    // A change that leaves the table equal to the old one keeps the earlier undo point and the
    // modified mark as they are.
    if (m_table == before.table)
        return false;
    // Only one step is kept: this replaces the undo point of the bulk change before.
    m_undoPoint = std::move(before);
    m_modified = true;
    return true;
}

bool LogSession::undo() {
    if (!m_undoPoint)
        return false;
    m_table = std::move(m_undoPoint->table);
    // The moved-from table must not be used again, so a second undo() in a row returns false.
    m_undoPoint.reset();
    // The file may hold the change by now: the log differs from it either way.
    m_modified = true;
    return true;
}
