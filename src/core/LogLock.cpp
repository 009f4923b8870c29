// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogLock.h"

#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

// Guards a log with a lock file whose name comes from the log's real path. tryTake() makes one
// attempt and sorts it into three outcomes, and take() throws what refusal() builds for the two
// bad ones. The holder is looked up when its text is asked for, but the reason of a failure is
// kept by tryTake(), so refusal() for Failed must come after it.
QString lockFileNameFor(const QString& logFileName) {
    // A link and its target are one log: both lock the target.
    const QString canonical = QFileInfo(logFileName).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so a log yet to be created is
    // locked under the name as given.
    return (canonical.isEmpty() ? logFileName : canonical) + QStringLiteral(".lock");
}

LogLock::LogLock(const QString& logFileName)
    : m_logFileName(logFileName), m_lock(lockFileNameFor(logFileName)) {
    // A window may hold its log for days: only a dead holder makes a lock stale.
    m_lock.setStaleLockTime(0);
}

LogLock::~LogLock() = default;

LogLock::Outcome LogLock::tryTake() {
    // Cleared first, so that an error left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    // A timeout of 0 makes a single attempt, so the caller is not kept waiting for the holder.
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    if (m_lock.error() == QLockFile::LockFailedError)
        return Outcome::HeldElsewhere;
    m_failureReason = errno != 0 ? systemReason(errno) : QStringLiteral("nieznany błąd");
    return Outcome::Failed;
}

void LogLock::take() {
    const Outcome outcome = tryTake();
    if (outcome != Outcome::Taken)
        throw refusal(outcome);
}

QuorvelError LogLock::refusal(Outcome outcome) const {
    if (outcome == Outcome::HeldElsewhere)
        return QuorvelError(QuorvelError::Kind::Refused, heldElsewhereText(), m_logFileName);
    return QuorvelError(QuorvelError::Kind::Io,
                        QStringLiteral("Nie można założyć blokady dziennika \"%1\".")
                            .arg(QDir::toNativeSeparators(m_logFileName)),
                        m_logFileName, m_failureReason);
}

QString LogLock::holderText() const {
    qint64 pid = 0;
    QString host;
    QString application;
    // The lock file may be gone or unreadable by the time it is asked, so a general wording stands
    // in for the holder.
    if (!m_lock.getLockInfo(&pid, &host, &application))
        return QStringLiteral("inny program");
    return QStringLiteral("program %1 (proces %2) na komputerze %3")
        .arg(application.isEmpty() ? QStringLiteral("?") : application)
        .arg(pid)
        .arg(host.isEmpty() ? QStringLiteral("?") : host);
}

QString LogLock::heldElsewhereText() const {
    // Both texts go into one arg() call: with two calls in a row, a "%2" inside the file name
    // would be replaced as well.
    return QStringLiteral("Dziennik \"%1\" jest otwarty gdzie indziej: trzyma go %2.")
        .arg(QDir::toNativeSeparators(m_logFileName), holderText());
}
