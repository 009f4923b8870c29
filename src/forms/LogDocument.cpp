// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LogDocument.h"

#include "core/QuorvelError.h"
#include "forms/desktop/LogSessionDialogs.h"
#include "forms/desktop/RecentLogs.h"
#include "forms/desktop/UserDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCaptionWarning = QStringLiteral("Ostrzeżenie");

QStringList logFileFilters() {
    return {QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("Wszystkie pliki (*)")};
}

// A call sign such as "sp/dl1abc" must not turn the proposed name into a path.
QString proposedLogName(const QString& callSign) {
    // "SP/DL1ABC" gives "sp_dl1abc_quorvel.csv"; an empty call sign gives just "_quorvel.csv".
    QString name = callSign.toLower();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + QStringLiteral("_quorvel.csv");
}

QString folderOf(const QString& fileName) {
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

} // namespace

// Commands call each other, for example openRecentLog() calls openLogFile(), and each makes its
// own Announcement. Only the first finds m_announcing clear and takes the snapshot; the inner ones
// leave m_before empty and do nothing on leaving, so one comparison covers the whole chain.
LogDocument::Announcement::Announcement(LogDocument& document) : m_document(document) {
    if (m_document.m_announcing)
        return;
    // The snapshot comes before the flag: if copying the table threw here, the destructor would
    // not run, and a flag already set would silence every later command.
    m_before = m_document.shown();
    m_document.m_announcing = true;
}

LogDocument::Announcement::~Announcement() {
    if (!m_before)
        return;
    // Cleared before the signals go out, so that a slot which runs a command of its own gets a
    // fresh snapshot and its changes are announced too.
    m_document.m_announcing = false;
    m_document.announceSince(*m_before);
}

LogDocument::LogDocument(const ProgramPaths& paths) : m_paths(paths) {}

LogDocument::~LogDocument() = default;

LogDocument::Shown LogDocument::shown() const {
    // The values are matched to the fields of Shown by position, so both lists must keep the same
    // order; the four bools would swap without a compile error.
    return {table(), fileName(), isReadOnly(), m_open, isModified(), canUndo()};
}

// Compares the state now with the snapshot, so a command that ends where it began emits nothing.
// m_lastLog is updated before the first emit, which lets a slot calling openFolder() already see
// the new folder.
void LogDocument::announceSince(const Shown& before) {
    if (!fileName().isEmpty())
        m_lastLog = fileName();
    else if (!m_unloadedLastLog.isEmpty())
        m_lastLog = m_unloadedLastLog;
    if (!(before.table == table()))
        emit tableChanged();
    if (before.fileName != fileName() || before.readOnly != isReadOnly() || before.open != m_open)
        emit fileChanged();
    if (before.modified != isModified() || before.canUndo != canUndo())
        emit markChanged();
}

QString LogDocument::folder() const {
    return folderOf(fileName());
}

QString LogDocument::openFolder() const {
    if (!fileName().isEmpty())
        return folder();
    if (!m_lastLog.isEmpty())
        return folderOf(m_lastLog);
    // The stored list is consulted only while this run has neither an open named log nor a last
    // one.
    const QStringList recent = RecentLogs(m_paths).files();
    return recent.isEmpty() ? QString() : folderOf(recent.constFirst());
}

QString LogDocument::settingsLogName() const {
    return fileName().isEmpty() ? m_unloadedLastLog : fileName();
}

LogDocument::StartLog LogDocument::openAtStart(const QString& lastLog, UserDialogs& dialogs) {
    const Announcement announcement(*this);
    if (lastLog.isEmpty())
        return StartLog::None;
    // A missing file is reported but its name is kept: settingsLogName() goes on returning it, and
    // announceSince() copies it to m_lastLog, so openFolder() starts in its folder.
    if (!QFileInfo::exists(lastLog)) {
        dialogs.showError(QStringLiteral("Nie można otworzyć pliku\n") +
                          QDir::toNativeSeparators(lastLog));
        m_unloadedLastLog = lastLog;
        return StartLog::None;
    }
    if (!load(lastLog, dialogs)) {
        // Nothing was loaded: Save must not write the empty table over that log; the
        // settings keep it for the next start.
        m_unloadedLastLog = lastLog;
        return StartLog::NotLoaded;
    }
    m_open = true;
    return StartLog::Opened;
}

// m_open is set only once the template has loaded. After Cancel, or an error from the template, it
// stays as it was.
void LogDocument::newLog(UserDialogs& dialogs) {
    const Announcement announcement(*this);
    if (!settleUnsavedChanges(dialogs))
        return;
    m_unloadedLastLog.clear();
    LogSessionDialogs answers(dialogs);
    try {
        m_session.newFromTemplate(templatePath(), answers);
    } catch (const QuorvelError& error) {
        dialogs.showError(error.userText());
        return;
    }
    m_open = true;
}

void LogDocument::openLog(UserDialogs& dialogs) {
    const Announcement announcement(*this);
    if (!settleUnsavedChanges(dialogs))
        return;
    const QStringList filters = logFileFilters();
    const QString fileName =
        dialogs.openFileName(QStringLiteral("Otwórz"), openFolder(), filters, filters.at(0));
    if (fileName.isEmpty())
        return;
    openLogFile(fileName, dialogs);
}

// Does not ask about unsaved changes: callers that may replace a modified table run
// settleUnsavedChanges() first, as openLog() and openRecentLog() do.
void LogDocument::openLogFile(const QString& fileName, UserDialogs& dialogs) {
    const Announcement announcement(*this);
    m_unloadedLastLog.clear();
    if (!load(fileName, dialogs)) {
        // The table still holds the previous log: forget its file so that Save asks for a
        // name instead of writing that log over another.
        m_session.forgetFile();
        RecentLogs(m_paths).forget(fileName);
        emit recentLogsChanged();
        return;
    }
    m_open = true;
    // The template loads as a new log without a name.
    if (!this->fileName().isEmpty())
        rememberRecentLog(fileName);
}

void LogDocument::openRecentLog(const QString& fileName, UserDialogs& dialogs) {
    // The path of "Otwórz" once its dialog has named the file.
    const Announcement announcement(*this);
    if (!settleUnsavedChanges(dialogs))
        return;
    openLogFile(fileName, dialogs);
}

// Turns the session's errors into a message and a plain false, so callers need no try block. The
// kept start-up name is dropped only on success; openAtStart() sets it again after a failure.
bool LogDocument::load(const QString& fileName, UserDialogs& dialogs) {
    LogSessionDialogs answers(dialogs);
    try {
        if (!m_session.open(fileName, templatePath(), answers))
            return false;
    } catch (const QuorvelError& error) {
        dialogs.showError(error.userText());
        return false;
    }
    m_unloadedLastLog.clear();
    return true;
}

void LogDocument::rememberRecentLog(const QString& fileName) {
    RecentLogs(m_paths).remember(fileName);
    // Emitted at once, unlike the other signals, which wait for the outermost Announcement to be
    // destroyed.
    emit recentLogsChanged();
}

bool LogDocument::save(UserDialogs& dialogs) {
    // saveAs() makes its own Announcement, so none is needed on this path.
    if (fileName().isEmpty())
        return saveAs(dialogs);
    const Announcement announcement(*this);
    return saveToFile(dialogs);
}

bool LogDocument::saveToFile(UserDialogs& dialogs) {
    // "Load the file from disk" may replace the log: the announcement says so.
    LogSessionDialogs answers(dialogs);
    try {
        return m_session.save(templatePath(), answers);
    } catch (const QuorvelError& error) {
        dialogs.showError(error.userText());
        return false;
    }
}

bool LogDocument::saveAs(UserDialogs& dialogs) {
    const Announcement announcement(*this);
    // Cancelling this question does not cancel the command; it only leaves the call sign out of
    // the proposed name.
    const QString callSign = dialogs
                                 .inputText(QStringLiteral("Identyfikacja stacji"),
                                            QStringLiteral("Podaj swój znak:"), QString())
                                 .value_or(QString());
    const QString proposedName = proposedLogName(callSign);
    const QStringList filters = logFileFilters();
    QString fileName;
    // Repeats until a usable name is chosen: a new file or Yes to replacing leaves the loop, No
    // shows the file dialog again with the same proposal, and Cancel or an empty name ends the
    // command with nothing written.
    for (;;) {
        fileName = dialogs.saveFileName(QStringLiteral("Zapisz jako"), proposedName, filters,
                                        filters.at(1));
        if (fileName.isEmpty())
            return false;
        try {
            // Checked before the question about replacing, so the user is never asked whether to
            // overwrite the template. A refusal ends the command instead of asking for another
            // name.
            LogSession::refuseTemplate(fileName, templatePath());
        } catch (const QuorvelError& error) {
            dialogs.showError(error.userText());
            return false;
        }
        if (!QFileInfo::exists(fileName))
            break;
        const UserDialogs::Answer answer = dialogs.ask(
            kCaptionWarning, QStringLiteral("Plik znak istnieje. Czy zastąpić ten plik?"), true,
            UserDialogs::Answer::Yes);
        if (answer == UserDialogs::Answer::Yes)
            break;
        if (answer == UserDialogs::Answer::Cancel)
            return false;
    }
    LogSessionDialogs answers(dialogs);
    // Stays false when the session throws, so a failed save neither reports success nor enters the
    // recent logs.
    bool saved = false;
    try {
        saved = m_session.saveAs(fileName, templatePath(), answers);
    } catch (const QuorvelError& error) {
        dialogs.showError(error.userText());
    }
    if (saved)
        rememberRecentLog(fileName);
    return saved;
}

bool LogDocument::settleUnsavedChanges(UserDialogs& dialogs) {
    // Returning before the Announcement spares copying the table when there is nothing to ask.
    if (!isModified())
        return true;
    const Announcement announcement(*this);
    const UserDialogs::Answer answer = dialogs.ask(
        kCaptionWarning, QStringLiteral("Dotychczasowe dane nie zostały zapisane!\nZapisać?"), true,
        UserDialogs::Answer::Yes);
    if (answer == UserDialogs::Answer::Cancel)
        return false;
    // A save that did not happen keeps the changes rather than losing them. Changes given
    // up with No stay in the table until another log has loaded in its place.
    return answer == UserDialogs::Answer::No || save(dialogs);
}

void LogDocument::forgetFile() {
    const Announcement announcement(*this);
    m_session.forgetFile();
}

bool LogDocument::undo() {
    const Announcement announcement(*this);
    // The result is fixed before the Announcement is destroyed, so the signals go out between the
    // undo and the caller seeing its answer.
    return m_session.undo();
}
