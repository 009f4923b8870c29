// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandList.h"
#include "bandlist/BandListView.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"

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

// The band list window: shows a BandList, every entity or every zone of one band, one
// 60-character line each, with the counters of what is worked, verified and still to verify.
// It is created once and opened modally from the score grid; the entry and search dialogs
// open above it and work on its BandList.
class TForm10 : public QDialog, private BandListView {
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

    // Builds the list of the band and kind and shows the window modally until it closes.
    void OpenBandList(Band band, SlotKind kind);
    // The building part of OpenBandList: false when the band names no list.
    bool buildList(Band band, SlotKind kind);

    BandList& bandList() { return m_bandList; }
    const BandList& bandList() const { return m_bandList; }

    QAction* printAction(PrintCommand command) const;
    // The same printout in the print preview: "Podgląd wydruku" beside each print command.
    QAction* previewAction(PrintCommand command) const;
    // The printer the print and set-up dialogs work on.
    QPrinter& printer();
    // While a printout runs the list is hidden and "Proszę czekać ..." shows in its place.
    void showPleaseWait(bool waiting);

    // The line selected in the list widget (-1: none), and selecting one as the user does.
    int selectedIndex() const;
    void selectIndex(int index);
    // The text a status panel shows.
    QString panelText(int panel) const;

    // The list's font and the window's size, as the settings file keeps them.
    void storeSettings(Settings& settings) const;
    // The log's table changed: a shown list that no longer matches it is built again, on the
    // same line. Its own entries already show and change nothing here.
    void followTable();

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
    // The print commands stay disabled until something is connected to printRequested.
    void printRequested(TForm10::PrintCommand command);
    // Disabled, as the print commands, until something is connected.
    void previewRequested(TForm10::PrintCommand command);
    // SpeedButton2, a double-click on a line or Enter: the entry dialog opens on the
    // band list's selected line.
    void editRequested();
    // SpeedButton4 or "Szukanie": the search dialog opens.
    void searchRequested();
    // The window is closing; the dialogs above it close with it.
    void closing();

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    void showWholeList() override;
    void showLine(int position) override;
    void showJump(const ListJump& jump) override;
    void showCounterPanels() override;
    void showPrefixSearch() override;
    void ListBox1SelectionChanged();

    void runPrintCommand(PrintCommand command);
    void addPreviewMenu(QMenu* menu, std::initializer_list<PrintCommand> commands);

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_mainWindow;

    BandList m_bandList;

    std::string m_listFontName; // as the settings file names it

    std::unique_ptr<QPrinter> m_printer;
    std::map<PrintCommand, QAction*> m_previewActions;
};
