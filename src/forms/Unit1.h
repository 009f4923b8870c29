// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "core/Band.h"
#include "forms/AppState.h"
#include "forms/UserDialogs.h"
#include "printing/PrintOutcome.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class HelpViewer;
class QAction;
class QGroupBox;
class QPrinter;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;
class TextGrid;

// The main window: the score of the log now open, the file commands and the way to every
// other window. It asks for the other windows through its signals, which the program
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

    // Recomputes the score grid, totals and verified points from the table and the filter,
    // and shows the current ModifiedMark. Every command that changes cells calls it.
    void przeliczanie_danych();
    void EnableLogCommands();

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
    ScoreFilter checkedScoreFilter() const;

    // The score-grid cell a press selected: band row 1..5 and column (1 zones, 3 entities).
    // Both are 0 again as soon as the mouse moves over the grid.
    int selectedBand() const { return m_selectedBand; }
    int selectedColumn() const { return m_selectedColumn; }

    HelpViewer* helpViewer() const { return m_helpViewer; }
    // The folder of the log shown in the title, where file dialogs start; empty without one.
    QString logFolder() const;

    // Controls, named as the program's other windows and tests know them.
    TextGrid* StringGrid1 = nullptr; // score grid
    TextGrid* StringGrid2 = nullptr; // totals grid
    QLabel* Label1 = nullptr;        // "Zweryfikowane punkty:"
    QLabel* Label2 = nullptr;        // verified points
    QLabel* Label3 = nullptr;        // version
    QGroupBox* GroupBox1 = nullptr;  // "Zestawienie"
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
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
    // The band list of a band, shown modally: the score is recomputed when it returns.
    void bandListRequested(Band band, SlotKind kind);
    // The ADIF import window: hide its progress bar, then show it modally.
    void importRequested();
    // Shows the verification window over the main window, which recomputes its score.
    void verificationRequested();
    // The chase list window, shown modally.
    void chaseRequested();
    // The window that fetches confirmations from LoTW and eQSL, shown modally.
    void fetchRequested();
    // "Na pasmach teraz": the cluster spots window, shown beside the others.
    void clusterRequested();
    // The score was recomputed from the table: whatever shows the log's slots follows it.
    void scoreRecomputed();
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

    void StringGrid1SelectCell();
    void StringGrid1MouseMove(QPoint position);
    void StringGrid1MouseDown(Qt::MouseButton button, QPoint position);
    void StringGrid1KeyActivate(int row, int column);
    void requestBandList(int band, int column);
    void RadioButtonClick();
    void showCheckedFilter();

    void setLogCommandsEnabled(bool enabled);
    // A log open read-only says so in the title and status line; the commands that would
    // change it are off, their tooltips saying why.
    void showReadOnly();
    void showFileName(const QString& fileName);
    void showModifiedMark();
    // Writes the log to its file and clears the mark; false (after the message, if any)
    // when it was not written.
    bool saveCurrentLog();
    // Loads `fileName` in place of the open log; false (after the message) when it could
    // not be read or the user cancelled.
    bool loadLogFile(const QString& fileName);
    void writeSettingsFile();
    // The log the settings name: the one open, else the last log that could not be loaded
    // at start (it stays the one offered next time).
    QString settingsLogName() const;
    // Fills "Ostatnio używane" from the store; disabled while it is empty.
    void showRecentLogs();
    void rememberRecentLog(const QString& fileName);
    void openRecentLog(const QString& fileName);
    // Before another log replaces the table, and at the end: unsaved changes are saved, given up or
    // kept by the user's answer. False: the user keeps them (Cancel, or a save that did not
    // happen).
    bool settleUnsavedChanges();
    // Draws the score sheet on `target`, which it refuses when the page is landscape.
    PrintOutcome paintScoreSheet(QPrinter& target);
    QRadioButton* radioButton(ScoreFilter filter) const;

    AppState& m_state;
    UserDialogs& m_dialogs;
    bool m_startupAskedToEnd = false;
    std::vector<LogCommand> m_logButtons;
    std::vector<QAction*> m_logActions;
    HelpViewer* m_helpViewer = nullptr;
    QString m_startupLog;
    QString m_unloadedLastLog;
    QString m_shownFileName; // the log named in the title and the status bar
    int m_selectedBand = 0;
    int m_selectedColumn = 0;
    std::unique_ptr<QPrinter> m_printer;
};
