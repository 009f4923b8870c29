// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileFingerprint.h"
#include "core/LogLock.h"
#include "core/LogSessionQuestions.h"
#include "core/LogTable.h"

#include <QString>
#include <memory>
#include <optional>

// The log open now and everything that keeps it safe: its file and lock, whether it was
// opened read-only, whether the file was a log, the file as loaded or last saved, the
// unsaved-changes mark and the undo point of the last bulk change. The window and the
// command line both go through it; they differ only in how they answer its questions.
//
// Operations that cannot go on throw QuorvelError and leave the open log as it was; the
// ones that return false stopped at the user's answer.
class LogSession {
public:
    LogSession();
    ~LogSession();
    LogSession(LogSession&&) noexcept;
    LogSession& operator=(LogSession&&) noexcept;

    const LogTable& table() const { return m_table; }
    LogTable& table() { return m_table; }
    // Empty while the log came from the template or none is open.
    const QString& fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }
    void markModified() { m_modified = true; }
    // Another program holds the file: the log is shown but never written back to it.
    bool isReadOnly() const { return m_readOnly; }
    bool canUndo() const { return m_undoPoint.has_value(); }

    // A new, unnamed log from the template; the file open before is let go.
    void newFromTemplate(const QString& templatePath, LogSessionQuestions& questions);
    // Loads `fileName` in place of the open log, taking its lock (or, where the user
    // agrees, opening it read-only). The template loads as a new log.
    [[nodiscard]] bool open(const QString& fileName, const QString& templatePath,
                            LogSessionQuestions& questions);
    // Loads the open log's file again, giving up what is in memory.
    [[nodiscard]] bool reload(const QString& templatePath, LogSessionQuestions& questions);
    // Lets go of the file: its name, lock and state and the undo point. The table stays.
    void forgetFile();

    // Asks now what a save would ask of the file as loaded (read-only, not a log), so that
    // a command refuses before it changes anything.
    [[nodiscard]] bool confirmWritable(LogSessionQuestions& questions);
    enum class Backup { None, Keep };
    // Writes the log to its file; Keep first copies the file as it is to "LOG.bak".
    [[nodiscard]] bool save(const QString& templatePath, LogSessionQuestions& questions,
                            Backup backup = Backup::None);
    // Writes the log to `fileName`, which becomes its file; the undo point stays.
    [[nodiscard]] bool saveAs(const QString& fileName, const QString& templatePath,
                              LogSessionQuestions& questions);

    // Runs `change` on the table. When it changed anything, even if it then threw, the log
    // is marked modified and the table before it is kept for undo(). True when it changed.
    template <class Change> bool applyBulkChange(Change&& change);
    // Puts the table back as it was before the last bulk change; false without one.
    bool undo();

    // The table of `fileName` for a command that only reads it. Reading takes no lock and
    // leaves no trace beside the log, except that a previous-version log is converted under its
    // lock (the questions decide, as for open()), since converting writes the file.
    static LogTable read(const QString& fileName, const QString& templatePath,
                         LogSessionQuestions& questions);

    // Throws QuorvelError (Refused) when `fileName` is the template, by any name or link.
    static void refuseTemplate(const QString& fileName, const QString& templatePath);
    // Reports and printouts never go over the log or the template (`logFile` empty: none).
    static void refuseAsOutput(const QString& outFile, const QString& logFile,
                               const QString& templatePath);

private:
    struct UndoPoint {
        LogTable table;
        bool modified = false;
    };
    bool keepUndoPointIfChanged(UndoPoint before);
    // Refuses a read-only log; asks before writing over a file that was not a log.
    [[nodiscard]] bool mayWrite(LogSessionQuestions& questions) const;
    bool isLockedHere(const QString& fileName) const;
    // The lock for `fileName`, or none where the user agreed to go on without it;
    // nullopt when the user declined. `readOnly` is set when the answer was "read-only".
    std::optional<std::unique_ptr<LogLock>> lockFor(const QString& fileName,
                                                    LogSessionQuestions& questions, bool& readOnly);

    LogTable m_table;
    QString m_fileName;
    bool m_modified = false;
    std::unique_ptr<LogLock> m_lock; // none: read-only, the template, or the lock failed
    bool m_readOnly = false;
    bool m_fileWasLog = true; // false: writing a log over the file needs a yes
    FileFingerprint m_fingerprint;
    std::optional<UndoPoint> m_undoPoint;
};

template <class Change> bool LogSession::applyBulkChange(Change&& change) {
    UndoPoint before{m_table, m_modified};
    try {
        change(m_table);
    } catch (...) {
        keepUndoPointIfChanged(std::move(before));
        throw;
    }
    return keepUndoPointIfChanged(std::move(before));
}

// The files that no report, printout or copy is ever written over.
struct ProtectedFiles {
    QString logFile; // empty: no log open
    QString templatePath;
    // Throws QuorvelError (Refused) when `outFile` is either of them, by any name or link.
    void refuseAsOutput(const QString& outFile) const {
        LogSession::refuseAsOutput(outFile, logFile, templatePath);
    }
};

// Where a command keeps the log as it was before it changed it.
QString backupFileNameFor(const QString& logFileName);
