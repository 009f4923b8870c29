// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"
#include "chase/ChaseSlotFilter.h"
#include "chase/SessionContacts.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"
#include "printing/ChaseListPrintout.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class ImportOptionsBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Gdzie czekają punkty": a competitor's whole ADIF log read against the Quorvel log, with
// the slots a confirmed contact would fill ("gotowe"), the ones waiting for a confirmation
// ("do potwierdzenia") and the unverified entries a confirmed contact could replace ("do
// zamiany"). The chosen "gotowe" and "do zamiany" slots go into the log with the import's
// own placement and can be taken back as an import can.
class ChaseWindow : public QDialog {
    Q_OBJECT
public:
    // `centreOn` is the window it appears centred over (the main window).
    ChaseWindow(AppState& state, UserDialogs& dialogs, QWidget* centreOn = nullptr);
    ~ChaseWindow() override;

    // Where the contacts logged in this session come from (the live list's); they join the
    // slots waiting for a confirmation whenever the list is shown.
    void setSessionContacts(std::function<std::vector<SessionContact>()> source);

    // Shows the window modally, centred over the main window, with the list read anew when
    // a file is named (the log may have changed since it was last shown).
    void showModal();

    // Reads the named file with the chosen options; false when it failed (after the error).
    bool readFile();
    void chooseFile();
    // "Ostatnie pobranie": reads the newest download from LoTW or eQSL.
    void readLatestDownload();
    // Moves the selected "gotowe" and "do zamiany" slots into the log, then reads the list
    // again.
    void moveSelected();
    void print();
    void preview();

    // The list as last read with the session's contacts, and the part of it the filters show, in
    // the table's order.
    const ChaseList& list() const { return m_list; }
    const std::vector<ChaseSlot>& shownSlots() const { return m_shown; }
    ChaseSlotFilter chosenFilter() const;
    // What the printout shows: the shown slots with the heading's texts.
    ChaseListPrintout printout() const;
    QPrinter& printer();

    QLineEdit* FileEdit = nullptr;
    QPushButton* ChooseButton = nullptr; // "Wybierz…"
    QPushButton* LatestButton = nullptr; // "Ostatnie pobranie"
    // Sources, call-sign lookup and country file, shared with the import window.
    ImportOptionsBox* Options = nullptr;
    QPushButton* ReadButton = nullptr; // "Odczytaj plik"
    QComboBox* StateFilter = nullptr;  // all, or one ChaseState
    QComboBox* KindFilter = nullptr;   // all, entities, zones
    QComboBox* BandFilter = nullptr;   // all, or one band
    QTableWidget* SlotTable = nullptr;
    QTableWidget* ContactTable = nullptr; // the contacts of the current slot
    QLabel* ContactNote = nullptr;        // how many more contacts the file has
    QLabel* TotalsLabel = nullptr;
    QLabel* StatusLabel = nullptr; // records read and contacts usable
    QPushButton* MoveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QProgressBar* ProgressBar = nullptr;

private:
    void createControls();
    void showList();
    // The file's list again with the session's contacts as they are now.
    void joinSessionContacts();
    void showCurrentContacts();
    void showTotals();
    // The shown slots whose rows are selected, in the table's order.
    std::vector<ChaseSlot> selectedSlots() const;

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_centreOn;
    QString m_chosenFileName; // what the open dialog last returned with a file
    std::function<std::vector<SessionContact>()> m_sessionContacts;
    ChaseList m_fileList; // as the file gave it
    ChaseList m_list;     // with the session's contacts
    QString m_listFile;   // the file m_fileList was read from
    std::vector<ChaseSlot> m_shown;
    std::unique_ptr<QPrinter> m_printer;
};
