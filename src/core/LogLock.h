// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/QuorvelError.h"

#include <QLockFile>
#include <QString>

// One owner per log: a lock file "LOG.lock" beside the log, held by the desktop program
// while the log is open and by quorvel-cli while a command writes it. A lock left behind
// by a program that has died is taken over.
class LogLock {
public:
    explicit LogLock(const QString& logFileName);
    ~LogLock();
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;

    enum class Outcome {
        Taken,
        HeldElsewhere, // another living program holds it: holderText() says which
        Failed,        // the lock file could not be made: failureReason() says why
    };
    [[nodiscard]] Outcome tryTake();
    // Takes the lock or throws QuorvelError (Refused when held elsewhere, Io otherwise).
    void take();
    // The error take() throws for an outcome other than Taken.
    QuorvelError refusal(Outcome outcome) const;

    const QString& logFileName() const { return m_logFileName; }
    // "the program quorvel-cli (process 123) on host xyz", in Polish.
    QString holderText() const;
    QString failureReason() const { return m_failureReason; }
    // The one-sentence message for a log held elsewhere.
    QString heldElsewhereText() const;

private:
    QString m_logFileName;
    QLockFile m_lock;
    QString m_failureReason;
};

// Where the lock of a log lives (beside the file its name finally points to).
QString lockFileNameFor(const QString& logFileName);
