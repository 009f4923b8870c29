// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListCounters.h"
#include "bandlist/BandListLine.h"
#include "bandlist/ListJump.h"
#include "forms/AppState.h"
#include "forms/UserDialogs.h"

#include <QDialog>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class BandListStatusBar;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPrinter;
class QToolButton;
class QWidget;

// The band list window: every entity or every zone of one band, one 60-character line each,
// with the counters of what is worked, verified and still to verify. It is created once and
// opened modally from the score grid; the entry and search dialogs open above it.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    // The printouts of the list: SpeedButton1 and the "Drukowanie" menu.
    enum class PrintCommand {
        CompleteNormal, // SpeedButton1, "Normalne..", "Kompletna lista"
        VerifiedNormal, // "Normalne..", "Lista podmiotów zweryfikowanych"
        ToVerifyNormal, // "Normalne..", "Lista podmiotów do weryfikacji"
        CompleteSimple, // "Uproszczone..", "Kompletna lista"
        VerifiedSimple, // "Uproszczone..", "Lista podmiotów zweryfikowanych"
        ToVerifySimple, // "Uproszczone..", "Lista podmiotów do weryfikacji"
    };

    TForm10(AppState& state, UserDialogs& dialogs, QWidget* mainWindow);
    ~TForm10() override;

    // Builds the list of state.selectedBand for state.selectedColumn (1 zones, 3 entities)
    // and shows the window modally until it closes. Any other column opens nothing.
    void OpenBandList();
    // The building part of OpenBandList: false when the column or band names no list.
    bool buildList();

    QAction* printAction(PrintCommand command) const;
    // The same printout in the print preview: "Podgląd wydruku" beside each print command.
    QAction* previewAction(PrintCommand command) const;
    // The printer the print and set-up dialogs work on.
    QPrinter& printer();
    // While a printout runs the list is hidden and "Proszę czekać ..." shows in its place.
    void showPleaseWait(bool waiting);

    // The list, as the entry dialog, the searches and the printouts read it.
    BandListKind kind() const { return m_kind; }
    Band band() const { return m_band; }
    const std::vector<BandListLine>& lines() const { return m_lines; }
    int selectedIndex() const; // -1: none
    void selectIndex(int index);
    // Selects the look-ahead line first, so the target shows with the lines after it.
    void applyJump(const ListJump& jump);
    void replaceLine(int index, const BandListLine& line);

    const BandListCounters& counters() const { return m_counters; }
    void setCounters(const BandListCounters& counters) { m_counters = counters; }
    // Rewrites panels 1 and 3 from the counters (an edit never changes panel 2).
    void showWorkedPanels();
    QString panelText(int panel) const;

    // The list's font and the window's size, as the settings file keeps them.
    void storeSettings(Settings& settings) const;

    // Controls, named as the program's other windows and tests know them.
    QMenuBar* MainMenu1 = nullptr;
    QWidget* CoolBar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // print
    QToolButton* SpeedButton2 = nullptr; // edit
    QToolButton* SpeedButton3 = nullptr; // font
    QToolButton* SpeedButton4 = nullptr; // search
    QToolButton* SpeedButton5 = nullptr; // exit
    QLabel* Label1 = nullptr;            // prefix prompt
    QLabel* Label2 = nullptr;            // "Proszę czekać ..."
    QLabel* Label3 = nullptr;            // TypedPrefix
    QListWidget* ListBox1 = nullptr;
    BandListStatusBar* StatusBar1 = nullptr;

    QAction* Powrot1 = nullptr;
    QAction* Kompletnalista1 = nullptr;
    QAction* Listapodmiotwzweryfikowanych1 = nullptr;
    QAction* Listapodmiotwdoweryfikacji1 = nullptr;
    QAction* Kompletnalista2 = nullptr;
    QAction* Listapodmiotwzweryfikowanych2 = nullptr;
    QAction* Listapodmiotwdoweryfikacji2 = nullptr;
    QAction* Konfiguracjadrukarki1 = nullptr;
    QAction* Szukanie1 = nullptr;

signals:
    // The window closed: the table may have changed. The print commands stay disabled
    // until something is connected to printRequested.
    void logChanged();
    void printRequested(TForm10::PrintCommand command);
    // Disabled, as the print commands, until something is connected.
    void previewRequested(TForm10::PrintCommand command);
    // SpeedButton2, a double-click on a line or Enter: the entry dialog opens on the
    // selected line.
    void editRequested();
    // SpeedButton4 or "Szukanie": the search dialog opens.
    void searchRequested();
    // The window is closing; the dialogs above it close with it.
    void closing();

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void createMenus();
    void createToolStrip();
    void createControls();
    void FormCreate();

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Konfiguracjadrukarki1Click();
    bool ListBox1KeyPress(QKeyEvent* event);
    void StatusBar1MouseMove(int x);
    void FormCloseQuery();

    void showCounterPanels();
    void showTypedPrefix();
    void runPrintCommand(PrintCommand command);
    void enablePrintCommands();
    void addPreviewMenu(QMenu* menu, std::initializer_list<PrintCommand> commands);

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_mainWindow;

    BandListKind m_kind = BandListKind::Entities;
    Band m_band = 1;
    std::vector<BandListLine> m_lines;
    BandListCounters m_counters;

    std::string m_listFontName; // as the settings file names it
    QFont m_lastDialogFont;     // size and style last chosen in the font dialog

    std::unique_ptr<QPrinter> m_printer;
    std::map<PrintCommand, QAction*> m_previewActions;
};
