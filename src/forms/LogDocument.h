// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogSession.h"
#include "core/ProgramPaths.h"

#include <QObject>
#include <QScopeGuard>
#include <QString>
#include <optional>
#include <utility>

class UserDialogs;

// The open log as the windows' document: it owns the LogSession and the file commands (new,
// open, recent logs, save, save as, settling unsaved changes) and says what a command
// changed. Every change of the table goes through it, so whatever shows the log follows its
// signals instead of being told by each window that changed something.
//
// Each command emits each signal at most once, after it has finished, and only for what
// really changed; a command that throws still announces what it changed before it threw.
// The commands ask their questions through the dialogs they are given, as LogSession asks
// through its questions.
class LogDocument : public QObject {
    Q_OBJECT
public:
    explicit LogDocument(const ProgramPaths& paths);
    ~LogDocument() override;

    const LogTable& table() const { return m_session.table(); }
    // Empty while the log came from the template or none is open.
    const QString& fileName() const { return m_session.fileName(); }
    bool isModified() const { return m_session.isModified(); }
    bool isReadOnly() const { return m_session.isReadOnly(); }
    bool canUndo() const { return m_session.canUndo(); }
    // A log (new or loaded) is shown: the commands that work on a log are on.
    bool isOpen() const { return m_open; }

    // The open log's folder; empty without a named log.
    QString folder() const;
    // Where "Otwórz" starts: the open log's folder, else the folder of the log used last
    // (in this run, at start, or in "Ostatnio używane"); empty without any.
    QString openFolder() const;
    // The log the settings name: the one open, else the last log that could not be loaded
    // at start (it stays the one offered next time).
    QString settingsLogName() const;

    enum class StartLog { Opened, NotLoaded, None };
    // The log the settings name, at start: NotLoaded when it is there but could not be
    // loaded, None when no log is named or the file is gone (said in a message).
    StartLog openAtStart(const QString& lastLog, UserDialogs& dialogs);
    void newLog(UserDialogs& dialogs);
    // Asks for the file, starting in openFolder().
    void openLog(UserDialogs& dialogs);
    // Open without the dialog: the log named on the command line or in "Ostatnio używane".
    void openLogFile(const QString& fileName, UserDialogs& dialogs);
    void openRecentLog(const QString& fileName, UserDialogs& dialogs);
    // True when the log was written.
    bool save(UserDialogs& dialogs);
    bool saveAs(UserDialogs& dialogs);
    // Before another log replaces the table: unsaved changes are saved, given up or kept by
    // the user's answer. False: the user keeps them (Cancel, or a save that did not happen).
    bool settleUnsavedChanges(UserDialogs& dialogs);
    // The end-of-program check: true when the program may end.
    bool exitCheck(UserDialogs& dialogs) { return settleUnsavedChanges(dialogs); }
    // Lets go of the file (name, lock, undo point); the table stays.
    void forgetFile();

    enum class Marking { WhenChanged, Always };
    // Runs `change` on the table as one bulk change that undo() takes back; the log is
    // marked modified when it changed anything (or always, for a change the user asked to
    // be recorded even when it found nothing), also when it then threw. True when changed.
    template <class Change>
    bool applyBulkChange(Change&& change, Marking marking = Marking::WhenChanged);
    // Puts the table back as it was before the last bulk change; false without one.
    bool undo();
    // A change of single cells typed by the user, not kept for undo: `edit` returns whether
    // it sets the modified mark.
    template <class Edit> void editCells(Edit&& edit);

signals:
    // The table's contents changed: the score, an open band list and the live spots follow.
    void tableChanged();
    // Another file, none, or the same file with another access (read-only, a log at all).
    void fileChanged();
    // The unsaved-changes mark was set or cleared, or whether undo() can take back a bulk
    // change changed with it.
    void markChanged();
    // "Ostatnio używane" gained or lost a log.
    void recentLogsChanged();

private:
    // What the signals report, as it was before the outermost command started.
    struct Shown {
        LogTable table;
        QString fileName;
        bool readOnly = false;
        bool open = false;
        bool modified = false;
        bool canUndo = false;
    };
    // Announces on leaving, by return or by exception, what the outermost command changed.
    class Announcement {
    public:
        explicit Announcement(LogDocument& document);
        ~Announcement();
        Announcement(const Announcement&) = delete;
        Announcement& operator=(const Announcement&) = delete;

    private:
        LogDocument& m_document;
        std::optional<Shown> m_before; // empty inside another command
    };

    Shown shown() const;
    void announceSince(const Shown& before);
    // Loads `fileName` in place of the open log; false (after the message) when it could not
    // be read or the user cancelled.
    bool load(const QString& fileName, UserDialogs& dialogs);
    bool saveToFile(UserDialogs& dialogs);
    void rememberRecentLog(const QString& fileName);
    QString templatePath() const { return m_paths.templatePath(); }

    const ProgramPaths& m_paths;
    LogSession m_session;
    bool m_open = false;
    bool m_announcing = false; // a command is running: the ones it calls announce nothing
    QString m_unloadedLastLog;
    QString m_lastLog; // the last log named in this run, kept after the table lost its name
};

template <class Change> bool LogDocument::applyBulkChange(Change&& change, Marking marking) {
    const Announcement announcement(*this);
    // Marked after the change, so that undo() brings back the mark as it was before it.
    const auto mark = qScopeGuard([&] {
        if (marking == Marking::Always)
            m_session.markModified();
    });
    return m_session.applyBulkChange(std::forward<Change>(change));
}

template <class Edit> void LogDocument::editCells(Edit&& edit) {
    const Announcement announcement(*this);
    if (std::forward<Edit>(edit)(m_session.table()))
        m_session.markModified();
}
