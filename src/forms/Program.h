// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/desktop/QtDialogs.h"

#include <QString>
#include <memory>

class TForm1;
class TForm10;
class TForm2;
class TForm3;
class TForm4;
class TForm7;
class TForm8;
class ChaseWindow;
class QWidget;
class FetchWindow;
class ClusterWindow;
class DesktopNotifier;
class LogDocument;

// The desktop program: the shared state, the dialogs and every window, created once in
// the program's order and living until it ends. What one window has to tell
// another travels by signals, connected here and only here.
class QuorvelProgram {
public:
    // `homeOption` is the --home directory, or empty for the executable's directory.
    // A `logFile` named on the command line is opened in place of the one used last.
    explicit QuorvelProgram(const QString& homeOption, const QString& logFile = {});
    ~QuorvelProgram();

    QuorvelProgram(const QuorvelProgram&) = delete;
    QuorvelProgram& operator=(const QuorvelProgram&) = delete;

    // Shows the main window, or ends the program as soon as the event loop starts when the
    // start-up asked for that (no template), then opens the log named on the command line.
    void start();

    AppState& state() { return m_state; }
    UserDialogs& dialogs() { return m_dialogs; }
    TForm1& mainWindow() { return *m_form1; }

private:
    // Frees the log and ends the event loop, once the end-of-program check has passed.
    void endProgram();

    // One place per window, called in this order after the main window exists.
    void createBandListWindow();     // TForm10 (forms/quorvel_user)
    void createDateDialog();         // TForm4 (forms/Unit4)
    void createImportWindow();       // TForm7 (forms/Unit7)
    void createEntryDialog();        // TForm2 (forms/wprowadzanie_danych)
    void createSearchDialog();       // TForm8 (forms/Unit8)
    void createVerificationWindow(); // TForm3 (forms/Unit3)
    void createChaseWindow();        // ChaseWindow (forms/ChaseWindow)
    void createFetchWindow();        // FetchWindow (forms/FetchWindow)
    void createClusterWindow();      // ClusterWindow (forms/ClusterWindow)

    AppState m_state;
    QtDialogs m_dialogs;
    QString m_logFile; // named on the command line
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm10> m_form10;
    // The entry and search dialogs are children of the band list: destroyed before it.
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm8> m_form8;
    // The verification window uses the date dialog: destroyed before it.
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm7> m_form7;
    std::unique_ptr<ChaseWindow> m_chaseWindow;
    std::unique_ptr<FetchWindow> m_fetchWindow;
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<ClusterWindow> m_clusterWindow;
};

// The pairs of windows that always work together, joined as the program joins them (the
// window tests join them the same way).
// An open band list follows the log's table.
void connectBandListWindow(const LogDocument& log, TForm10& bandList);
void connectEntryDialog(TForm10& bandList, TForm2& entryDialog);
void connectSearchDialog(TForm10& bandList, TForm8& searchDialog);
// Ctrl+Q in `window` ends the program as in the main window.
void shareEndOfProgram(const TForm1& mainWindow, QWidget& window);
void connectDateDialog(TForm3& verification, TForm4& dateDialog);
// "Weryfikacja" brings the verification window to the front; on its way back the main window
// shows every entry and its score grid has the keyboard.
void connectVerificationWindow(TForm1& mainWindow, TForm3& verification);
// The main window opens the chase list window.
void connectChaseWindow(TForm1& mainWindow, ChaseWindow& chaseWindow);
// The main window opens the fetch window; a download goes through the import window, and the
// import's end moves the day to fetch from next time.
void connectFetchWindow(TForm1& mainWindow, FetchWindow& fetchWindow, TForm7& importWindow);
// The main window opens the cluster spots window; its spots follow the log's table.
void connectClusterWindow(TForm1& mainWindow, ClusterWindow& clusterWindow);
// The contacts the operator's program logged while the live list ran wait for a confirmation
// in the chase list.
void connectSessionContacts(ClusterWindow& clusterWindow, ChaseWindow& chaseWindow);
