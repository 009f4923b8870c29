// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "core/Band.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"
#include "printing/PrintOutcome.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class HelpViewer;
class QAction;
class QPrinter;
class QLabel;
class QMenu;
class QToolButton;
class ScoreView;

// The main window: the score of the log now open, the file commands and the way to every
// other window. The open log's document does the file commands and says what changed; the
// window shows it. It asks for the other windows through its signals, which the program
// connects.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `startupLog`: the log named on the command line, opened by openLogFile() once the
    // window shows; the log used last is then not loaded.
    TForm1(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr,
           QString startupLog = {});
    ~TForm1() override;

    // True when start-up found no template: the program ends as its event loop starts.
    bool startupAskedToEnd() const { return m_startupAskedToEnd; }

    // The file commands are the document's; these are the menu's and toolbar's handlers.
    void NewLog();
    void OpenLog();
    // Open without the dialog: the log named on the command line (the desktop entry's %f).
    void openLogFile(const QString& fileName);
    // True when the log was written.
    bool SaveCommand();
    bool SaveAsCommand();
    // Takes the last import or verification marking back ("Plik" menu).
    void undoBulkChange();
    // The end-of-program check; true when the program may end.
    bool ExitCheck();

    void openVerificationWindow();
    void importCommand();
    // "Gdzie czekają punkty": the chase list window.
    void chaseCommand();
    // "Pobierz potwierdzenia": confirmations from LoTW or eQSL, then the import.
    void fetchCommand();
    // "Wydruk" and "Drukuj zastawienia": the score sheet on the printer chosen in the print
    // dialog, after asking for the station's call sign while it is not known.
    void Wydruk1Click();
    // The same score sheet in the print preview, from where it can be printed as well.
    void printPreviewClick();
    // The printer the print dialog works on; its settings last for the run.
    QPrinter& printer();
    void showHelp();
    void showAbout();

    // Checks the filter's radio button as a click would, recomputing when it changes.
    void selectScoreFilter(ScoreFilter filter);

    HelpViewer* helpViewer() const { return m_helpViewer; }
    // The open log the window shows.
    LogDocument& document() const { return m_state.log; }
    // The folder of the log shown in the title, where save dialogs start; empty without one.
    QString logFolder() const;

    // Controls, named as the program's other windows and tests know them.
    ScoreView* scoreView = nullptr; // the score grid, totals and filter
    QLabel* Label3 = nullptr;       // version
    QLabel* StatusPanel1 = nullptr; // ModifiedMark
    QLabel* StatusPanel2 = nullptr; // shortened file name

    QToolButton* ToolButtonNew = nullptr;
    QToolButton* ToolButtonOpen = nullptr;
    QToolButton* ToolButtonSave = nullptr;
    QToolButton* ToolButtonImport = nullptr;
    QToolButton* ToolButtonVerify = nullptr;
    QToolButton* ToolButtonChase = nullptr;
    QToolButton* ToolButtonFetch = nullptr;
    QToolButton* ToolButtonPrint = nullptr;
    QToolButton* ToolButtonExit = nullptr;
    QToolButton* ToolButtonSpacer = nullptr;
    QToolButton* ToolButtonHelp = nullptr;

    QAction* MenuNew = nullptr;
    QAction* MenuOpen = nullptr;
    QAction* MenuSave = nullptr;
    QAction* MenuSaveAs = nullptr;
    QAction* MenuUndo = nullptr;
    QAction* MenuExit = nullptr;
    QMenu* MenuRecent = nullptr; // "Ostatnio używane": the last logs opened or saved
    QAction* MenuImport = nullptr;
    QAction* MenuVerify = nullptr;
    QAction* MenuChase = nullptr;
    QAction* MenuFetch = nullptr;   // "Pobierz potwierdzenia"
    QAction* MenuCluster = nullptr; // "Na pasmach teraz"
    QAction* MenuPrint = nullptr;
    QAction* MenuPrintPreview = nullptr;
    QAction* MenuHelpFile = nullptr;
    QAction* MenuAbout = nullptr;

signals:
    // The band list of a band, shown modally.
    void bandListRequested(Band band, SlotKind kind);
    // The ADIF import window: hide its progress bar, then show it modally.
    void importRequested();
    // Shows the verification window over the main window.
    void verificationRequested();
    // The chase list window, shown modally.
    void chaseRequested();
    // The window that fetches confirmations from LoTW and eQSL, shown modally.
    void fetchRequested();
    // "Na pasmach teraz": the cluster spots window, shown beside the others.
    void clusterRequested();
    // Fills in the band list's font and window size just before the settings are written.
    void settingsCollecting(Settings& settings);
    // The end-of-program check has passed: the program may end.
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct LogCommand {
        QToolButton* button;
        QString toolTip;
    };

    void createMenus();
    void createToolBar();
    void createControls();
    void createStatusBar();
    void FormCreate();

    // The commands that work on a log are on while one is open.
    void setLogCommandsEnabled(bool enabled);
    // A log open read-only says so in the title and status line; the commands that would
    // change it are off, their tooltips saying why.
    void showReadOnly();
    void showFileName();
    void showModifiedMark();
    void writeSettingsFile();
    // Fills "Ostatnio używane" from the store; disabled while it is empty.
    void showRecentLogs();
    // Draws the score sheet on `target`, which it refuses when the page is landscape.
    PrintOutcome paintScoreSheet(QPrinter& target);

    AppState& m_state;
    UserDialogs& m_dialogs;
    bool m_startupAskedToEnd = false;
    std::vector<LogCommand> m_logButtons;
    std::vector<QAction*> m_logActions;
    HelpViewer* m_helpViewer = nullptr;
    QString m_startupLog;
    std::unique_ptr<QPrinter> m_printer;
};
