// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChaseWindow.h"

#include "chase/ChaseTexts.h"
#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/QuorvelError.h"
#include "forms/desktop/AdifFileChoice.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/ScreenFit.h"
#include "forms/desktop/StationCallPrompt.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/printing/ChaseListPrinting.h"
#include "forms/printing/PrintDocumentName.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/widgets/ListWidgets.h"
#include "forms/widgets/ReadProgress.h"
#include "forms/widgets/ReadableColor.h"
#include "services/DownloadFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr QSize kWindowSize(900, 640);

// The enumerators are the table's column indexes. The headings in createControls are given by
// position and must keep this order; the last enumerator is the column count passed to makeTable.
enum SlotColumn {
    BandColumn,
    KindColumn,
    LabelColumn,
    PointsColumn,
    StateColumn,
    CallColumn,
    ContactsColumn,
    SlotColumnCount
};
// As with the slot columns, a new one needs its heading at the same position in createControls,
// and its cell in showCurrentContacts.
enum ContactColumn {
    ContactCallColumn,
    DateColumn,
    TimeColumn,
    ModeColumn,
    ConfirmationColumn,
    ContactColumnCount
};

const QString kCaptionNotice = QStringLiteral("Komunikat");

// With no default in the switch, compilers that warn about unhandled enumerators point out a state
// added later. A state without a case would get an invalid QColor.
QColor stateDesignColor(ChaseState state) {
    switch (state) {
    case ChaseState::Ready:
        return QColor(0, 120, 0);
    case ChaseState::Ask:
        return QColor(150, 80, 0);
    case ChaseState::Upgrade:
        return QColor(0, 0, 160);
    }
    return {};
}

// Each state keeps its colour on light and dark themes, on plain and alternate rows alike:
// both backgrounds lie on the same side of the text, so the second step keeps the first.
QColor stateColor(ChaseState state, const QPalette& palette) {
    return readableOn(readableOn(stateDesignColor(state), palette.color(QPalette::Base)),
                      palette.color(QPalette::AlternateBase));
}

QTableWidget* makeTable(int columns, const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    // Every column as wide as its texts, the last one also taking the room left; when the texts
    // are wider than the window (large fonts, 2x scaling) the table scrolls sideways rather
    // than cut the last column.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // Row height follows the font, so large fonts are not cut: a font 16 pixels high gives rows of
    // 22.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setAlternatingRowColors(true);
    // Tab then leaves the table for the next control instead of stepping through its cells.
    table->setTabKeyNavigation(false);
    return table;
}

} // namespace

// The controls come before showList, which reads the filters and fills the tables and labels. The
// size is fitted once the contents exist. No ADIF file is read here; that waits for showModal or a
// button.
ChaseWindow::ChaseWindow(AppState& state, UserDialogs& dialogs, QWidget* centreOn)
    : QDialog(centreOn, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_state(state), m_dialogs(dialogs), m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Gdzie czekają punkty"));
    createControls();
    showList();
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kChase);
    resize(fittedToScreen(*this, kWindowSize));
}

// Defined in this file, where QPrinter is a complete type, as destroying a std::unique_ptr to it
// requires.
ChaseWindow::~ChaseWindow() = default;

// Makes the widgets, then arranges them, then connects their signals. The connections have to stay
// last, because the slots use widgets from all over the window.
void ChaseWindow::createControls() {
    FileEdit = new QLineEdit(this);
    ChooseButton = new QPushButton(QStringLiteral("&Wybierz…"), this);
    LatestButton = new QPushButton(QStringLiteral("Ostatnie pobra&nie"), this);
    LatestButton->setToolTip(QStringLiteral(
        "Odczytuje plik ostatnio pobrany z LoTW albo eQSL (Pobierz potwierdzenia)."));
    Options = new ImportOptionsBox(m_state.paths, m_dialogs, this);
    ReadButton = new QPushButton(QStringLiteral("&Odczytaj plik"), this);
    ReadButton->setDefault(true);

    StateFilter = new QComboBox(this);
    // This item carries no data, unlike the ones after it; chosenFilter takes missing data to mean
    // no limit. The same holds for the first item of the other two filters.
    StateFilter->addItem(QStringLiteral("wszystkie"));
    for (const ChaseState state : kAllChaseStates)
        StateFilter->addItem(chaseStateTitle(state), int(state));
    KindFilter = new QComboBox(this);
    KindFilter->addItem(QStringLiteral("wszystkie"));
    KindFilter->addItem(QStringLiteral("podmioty"), int(SlotKind::Entity));
    KindFilter->addItem(QStringLiteral("strefy"), int(SlotKind::Zone));
    BandFilter = new QComboBox(this);
    BandFilter->addItem(QStringLiteral("wszystkie"));
    for (const Band band : kAllBands)
        BandFilter->addItem(latin(bandName(band)), band);

    SlotTable = makeTable(SlotColumnCount,
                          {QStringLiteral("Pasmo"), QStringLiteral("Rodzaj"),
                           QStringLiteral("Podmiot / strefa"), QStringLiteral("Pkt"),
                           QStringLiteral("Stan"), QStringLiteral("W dzienniku"),
                           QStringLiteral("Łączności w pliku")},
                          this);
    // Several rows can be selected for moveSelected, while the contacts table follows only the
    // current row.
    SlotTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ContactTable =
        makeTable(ContactColumnCount,
                  {QStringLiteral("Znak"), QStringLiteral("Data"), QStringLiteral("Czas"),
                   QStringLiteral("Emisja"), QStringLiteral("Potwierdzenia")},
                  this);
    ContactTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Its heading and two contacts at the least: the rest of a short window goes to the slots.
    for (QTableWidget* table : {SlotTable, ContactTable})
        table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                                2 * table->verticalHeader()->defaultSectionSize() +
                                2 * table->frameWidth());
    // The texts below the tables wrap: they must not make the window wider than the screen
    // (large fonts, 2x scaling), where the tables scroll instead.
    ContactNote = new QLabel(this);
    ContactNote->setWordWrap(true);
    TotalsLabel = new QLabel(this);
    TotalsLabel->setWordWrap(true);
    QFont bold = TotalsLabel->font();
    bold.setBold(true);
    TotalsLabel->setFont(bold);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);

    MoveButton = new QPushButton(QStringLiteral("Wpisz zaznaczone do &dziennika"), this);
    PrintButton = new QPushButton(QStringLiteral("Dr&ukuj…"), this);
    PreviewButton = new QPushButton(QStringLiteral("Pod&gląd wydruku"), this);
    CloseButton = new QPushButton(QStringLiteral("Zam&knij"), this);
    // Push buttons in a QDialog are auto-default: the one with the focus would take the Enter key
    // away from ReadButton. A button added to this window belongs in this list too, unless Enter
    // is meant to press it.
    for (QPushButton* button : {ChooseButton, LatestButton, Options->CountryFileButton, MoveButton,
                                PrintButton, PreviewButton, CloseButton})
        button->setAutoDefault(false);
    ProgressBar = makeReadProgressBar(this);
    ProgressBar->hide();

    auto* file = new QGridLayout;
    file->addWidget(buddyLabel(QStringLiteral("&Plik ADIF:"), FileEdit, this), 0, 0);
    file->addWidget(FileEdit, 0, 1);
    file->addWidget(ChooseButton, 0, 2);
    file->addWidget(LatestButton, 0, 3);
    file->addWidget(Options, 1, 0, 1, 4);

    auto* filters = new QHBoxLayout;
    // The first element is spelled std::pair because it alone fixes the type of the list; the
    // braces after it are converted to that type.
    for (const auto& [text, filter] : {std::pair{QStringLiteral("&Stan:"), StateFilter},
                                       {QStringLiteral("&Rodzaj:"), KindFilter},
                                       {QStringLiteral("P&asmo:"), BandFilter}}) {
        filters->addWidget(buddyLabel(text, filter, this));
        filters->addWidget(filter);
        filters->addSpacing(12);
    }
    filters->addStretch();
    // Under the options it reads with, in a row of its own no more: the tables need the room
    // on a small screen.
    filters->addWidget(ReadButton);

    auto* slotsPane = new QWidget(this);
    auto* slotsLayout = new QVBoxLayout(slotsPane);
    slotsLayout->setContentsMargins(0, 0, 0, 0);
    slotsLayout->addWidget(
        buddyLabel(QStringLiteral("&Miejsca, na których czekają punkty:"), SlotTable, slotsPane));
    slotsLayout->addWidget(SlotTable);
    auto* contactsPane = new QWidget(this);
    auto* contactsLayout = new QVBoxLayout(contactsPane);
    contactsLayout->setContentsMargins(0, 0, 0, 0);
    contactsLayout->addWidget(
        buddyLabel(QStringLiteral("Łą&czności wybranego miejsca:"), ContactTable, contactsPane));
    contactsLayout->addWidget(ContactTable);
    contactsLayout->addWidget(ContactNote);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(slotsPane);
    splitter->addWidget(contactsPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Neither pane can be dragged shut, so both tables stay in sight.
    splitter->setChildrenCollapsible(false);
    // Three quarters of the room for the slots from the start, also where the window is too
    // short for what the tables would like (large fonts, 2x scaling).
    constexpr int kShare = 1000;
    // QSplitter spreads the height it really has in proportion to these numbers, so only their
    // ratio counts: 3000 to 1000 makes about 300 and 100 of 400 pixels, as far as the minimum
    // heights allow.
    splitter->setSizes({3 * kShare, kShare});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MoveButton);
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(PreviewButton);
    buttons->addWidget(CloseButton);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 8);
    content->addLayout(file);
    content->addLayout(filters);
    content->addWidget(splitter, 1);
    content->addWidget(TotalsLabel);
    content->addWidget(StatusLabel);
    content->addLayout(buttons);
    // The outer layout has no margins, so the progress bar runs the full width of the window below
    // the padded content. While hidden, the bar takes no room.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(content, 1);
    layout->addWidget(ProgressBar);

    connect(ChooseButton, &QPushButton::clicked, this, &ChaseWindow::chooseFile);
    connect(LatestButton, &QPushButton::clicked, this, &ChaseWindow::readLatestDownload);
    connect(ReadButton, &QPushButton::clicked, this, [this] { readFile(); });
    connect(MoveButton, &QPushButton::clicked, this, &ChaseWindow::moveSelected);
    connect(PrintButton, &QPushButton::clicked, this, &ChaseWindow::print);
    connect(PreviewButton, &QPushButton::clicked, this, &ChaseWindow::preview);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Connected only now that the boxes hold their items: adding the first item to an empty box
    // changes its index, which would have run showList before the tables existed.
    for (QComboBox* filter : {StateFilter, KindFilter, BandFilter})
        connect(filter, &QComboBox::currentIndexChanged, this, &ChaseWindow::showList);
    connect(SlotTable, &QTableWidget::currentCellChanged, this, &ChaseWindow::showCurrentContacts);
}

// Enum values travel as int in the item data. An item without data gives an invalid QVariant, and
// the matching member of the filter then keeps its default.
ChaseSlotFilter ChaseWindow::chosenFilter() const {
    ChaseSlotFilter filter;
    if (const QVariant state = StateFilter->currentData(); state.isValid())
        filter.state = ChaseState(state.toInt());
    if (const QVariant kind = KindFilter->currentData(); kind.isValid())
        filter.kind = SlotKind(kind.toInt());
    if (const QVariant band = BandFilter->currentData(); band.isValid())
        filter.band = band.toInt();
    return filter;
}

// The source is only stored here; joinSessionContacts calls it each time the list is put together,
// so it has to stay callable as long as the window is used. An empty function is allowed and means
// no session contacts.
void ChaseWindow::setSessionContacts(std::function<std::vector<SessionContact>()> source) {
    m_sessionContacts = std::move(source);
}

// A list from an earlier showing is read again, as the log may have changed since; readFile then
// joins and shows it by itself. With no file read yet, or when the reading fails, the file list
// held so far is joined with the current session contacts and shown. exec returns when the window
// is closed.
void ChaseWindow::showModal() {
    centreWindow(*this, m_centreOn);
    if (m_listFile.isEmpty() || !readFile()) {
        joinSessionContacts();
        showList();
    }
    exec();
}

// m_fileList stays as it was read and m_list is made from it afresh each time, so repeated calls
// do not add the session contacts twice.
void ChaseWindow::joinSessionContacts() {
    m_list = m_sessionContacts
                 ? withSessionContacts(m_fileList, m_state.log.table(), m_sessionContacts())
                 : m_fileList;
}

void ChaseWindow::chooseFile() {
    const QString chosen = chooseAdifFile(m_dialogs, m_chosenFileName);
    // Giving up the choice leaves the file field and the list as they were.
    if (chosen.isEmpty())
        return;
    m_chosenFileName = chosen;
    FileEdit->setText(chosen);
    readFile();
}

// Reads without a file dialog. The path also goes into FileEdit, the one place readFile takes the
// name from, so a later reading uses the same file. m_chosenFileName is left alone: the next file
// choice still gets the file last picked by hand.
void ChaseWindow::readLatestDownload() {
    const QString latest = latestDownload(m_state.paths);
    if (latest.isEmpty()) {
        m_dialogs.showMessage(
            UserDialogs::Icon::Information, kCaptionNotice,
            QStringLiteral("Nie ma jeszcze żadnego pliku pobranego z LoTW ani eQSL."));
        return;
    }
    FileEdit->setText(latest);
    readFile();
}

// Reads the file named in FileEdit and tells whether a new list came of it. Nothing is stored
// until buildChaseList has returned, so a refused options choice or a QuorvelError leaves the
// former list, its file name and the tables as they are.
bool ChaseWindow::readFile() {
    // The same choice as the import's: "gotowe" is what the import would then fill.
    const std::optional<AdifImportOptions> options = Options->takeChoice();
    if (!options)
        return false;
    const QString fileName = FileEdit->text();
    ChaseList list;
    try {
        list = buildChaseList(
            m_state.log.table(), fileName, m_state.paths, *options,
            [this](qint64 read, qint64 total) { showReadProgress(*ProgressBar, read, total); });
    } catch (const QuorvelError& error) {
        // Hidden before the message box opens, or the bar would stand half filled behind it.
        ProgressBar->hide();
        m_dialogs.showError(error.userText());
        return false;
    }
    ProgressBar->hide();
    // Both the list and its name are set before showList runs: it takes the counts from m_fileList
    // and enables printing by m_listFile. The join has to come in between, since the table is
    // filled from m_list.
    m_fileList = std::move(list);
    m_listFile = fileName;
    joinSessionContacts();
    showList();
    // A file without usable contacts still counts as read: the result is true, and the window
    // already shows the new list when the message appears.
    if (!m_fileList.hasUsableContact())
        m_dialogs.showMessage(UserDialogs::Icon::Information, kCaptionNotice,
                              chaseNoUsableContactText(m_fileList.records));
    return true;
}

// Fills the window anew from m_list and the filters. Row n of the table is element n of m_shown,
// and showCurrentContacts and selectedSlots rely on that, so the table must not be sorted on its
// own; another order has to be made in m_shown.
void ChaseWindow::showList() {
    // Replaced before the table is touched: removing rows can move the current cell, and
    // showCurrentContacts, run by that signal, must already find the new slots.
    m_shown = filteredSlots(m_list.slotList, chosenFilter());
    SlotTable->clearContents();
    SlotTable->setRowCount(int(m_shown.size()));
    for (int row = 0; row < int(m_shown.size()); ++row) {
        const ChaseSlot& slot = m_shown[size_t(row)];
        SlotTable->setItem(row, BandColumn, cell(latin(bandName(slot.band))));
        SlotTable->setItem(row, KindColumn, cell(chaseSlotKindTitle(slot.kind)));
        SlotTable->setItem(row, LabelColumn, cell(toUnicode(slot.label)));
        SlotTable->setItem(row, PointsColumn, cell(QString::number(slot.points), Qt::AlignRight));
        QTableWidgetItem* state = cell(chaseStateTitle(slot.state));
        state->setForeground(stateColor(slot.state, SlotTable->palette()));
        SlotTable->setItem(row, StateColumn, state);
        SlotTable->setItem(row, CallColumn, cell(toUnicode(slot.currentCall)));
        SlotTable->setItem(row, ContactsColumn, cell(chaseCallsText(slot)));
    }
    if (!m_shown.empty())
        SlotTable->setCurrentCell(0, 0);
    // Called outright because the signal comes only when the current cell changes. After a new
    // filter row 0 may still be current but hold another slot, and an empty list has to clear the
    // contacts of the former one.
    showCurrentContacts();
    showTotals();
    const bool readOnly = m_state.log.isReadOnly();
    // Writing needs a row to write and a log that may be changed. Printing needs only a file that
    // was read, even when the filters leave no row.
    MoveButton->setEnabled(!m_shown.empty() && !readOnly);
    MoveButton->setToolTip(readOnly ? readOnlyLogReason() : QString());
    PrintButton->setEnabled(!m_listFile.isEmpty());
    PreviewButton->setEnabled(!m_listFile.isEmpty());
}

void ChaseWindow::showCurrentContacts() {
    const int current = SlotTable->currentRow();
    // currentRow is -1 when no cell is current. The upper limit covers calls made while showList
    // is still changing the number of rows.
    const bool valid = current >= 0 && current < int(m_shown.size());
    // Emptied before the test below, so that without a valid row nothing of the former slot stays
    // on show.
    ContactTable->clearContents();
    ContactTable->setRowCount(0);
    ContactNote->clear();
    ContactNote->hide();
    if (!valid)
        return;
    const ChaseSlot& slot = m_shown[size_t(current)];
    ContactTable->setRowCount(int(slot.contacts.size()));
    for (int row = 0; row < int(slot.contacts.size()); ++row) {
        const ChaseContact& contact = slot.contacts[size_t(row)];
        ContactTable->setItem(row, ContactCallColumn, cell(toUnicode(contact.call)));
        ContactTable->setItem(row, DateColumn, cell(chaseContactDate(contact)));
        ContactTable->setItem(row, TimeColumn, cell(chaseContactTime(contact)));
        ContactTable->setItem(row, ModeColumn, cell(toUnicode(contact.mode)));
        ContactTable->setItem(row, ConfirmationColumn, cell(chaseConfirmationText(contact)));
    }
    // A slot may hold fewer contacts than it counts: with 20 held of 57, `more` is 37 and the note
    // names 20 and 57.
    const long long more = slot.contactCount - qsizetype(slot.contacts.size());
    if (more > 0) {
        ContactNote->setText(QStringLiteral("Pokazano pierwsze %1 z %2 łączności w pliku.")
                                 .arg(slot.contacts.size())
                                 .arg(slot.contactCount));
        // Shown only when it has something to say: its line is the tables' room otherwise.
        ContactNote->show();
    }
}

// The points cover only the rows the filters let through, so they change with every filter; the
// status line below them tells about the whole list and the file.
void ChaseWindow::showTotals() {
    // Indexed by the number behind each ChaseState, so those values must stay within 0 to 2. A
    // further state needs a longer array.
    const std::array<long long, 3> points = pointsByState(m_shown);
    QStringList parts;
    for (const ChaseState state : kAllChaseStates)
        parts << chaseStateTitle(state) + QStringLiteral(": ") +
                     chasePointsText(points[size_t(state)]);
    TotalsLabel->setText(QStringLiteral("Punkty pokazanych miejsc – ") +
                         parts.join(QStringLiteral(", ")));
    // Until a file has been read, slots can come only from the session contacts; their count is
    // put before the request for a file.
    if (m_listFile.isEmpty()) {
        const QString ask = QStringLiteral("Wskaż plik ADIF z całym logiem, potwierdzonymi "
                                           "i niepotwierdzonymi łącznościami.");
        StatusLabel->setText(m_list.slotList.empty()
                                 ? ask
                                 : QStringLiteral("Miejsca z łącznościami zalogowanymi w tej "
                                                  "sesji: %1. ")
                                           .arg(m_list.slotList.size()) +
                                       ask);
        return;
    }
    // Records and usable contacts are those of the file alone, from m_fileList. The number of
    // slots is that of the joined list, which may also hold slots from this session, and the last
    // number is what the filters leave of it.
    StatusLabel->setText(QStringLiteral("%1: przeczytano rekordów %2, łączności do "
                                        "wykorzystania %3, miejsc na liście %4 (pokazano %5).")
                             .arg(QDir::toNativeSeparators(m_listFile))
                             .arg(m_fileList.records)
                             .arg(m_fileList.usableContacts)
                             .arg(m_list.slotList.size())
                             .arg(m_shown.size()));
}

// The set brings the rows into table order, whatever order they were clicked in. The slots are
// copied, so they stay valid when showList replaces m_shown.
std::vector<ChaseSlot> ChaseWindow::selectedSlots() const {
    std::set<int> rows;
    for (const QModelIndex& index : SlotTable->selectionModel()->selectedRows())
        rows.insert(index.row());
    std::vector<ChaseSlot> selected;
    for (const int row : rows)
        if (row < int(m_shown.size()))
            selected.push_back(m_shown[size_t(row)]);
    return selected;
}

// Slots in the Ask state are dropped without a question, and the user is asked once for all
// replacements together. With two Ready slots, one Upgrade and one Ask selected, the question
// names 1 and three slots go on to the log.
void ChaseWindow::moveSelected() {
    std::vector<ChaseSlot> movable = selectedSlots();
    std::erase_if(movable, [](const ChaseSlot& slot) { return slot.state == ChaseState::Ask; });
    if (movable.empty()) {
        m_dialogs.showMessage(UserDialogs::Icon::Information, kCaptionNotice,
                              QStringLiteral("Zaznacz na liście miejsca „gotowe” lub „do "
                                             "zamiany”: tylko je można wpisać do dziennika."));
        return;
    }
    const auto upgrades = std::count_if(movable.begin(), movable.end(), [](const ChaseSlot& slot) {
        return slot.state == ChaseState::Upgrade;
    });
    // Any answer but Yes gives up the whole move, the Ready slots included. Without an Upgrade
    // slot no question is asked, since no call in the log is to be replaced.
    if (upgrades > 0 &&
        m_dialogs.ask(QStringLiteral("Ostrzeżenie"),
                      QStringLiteral("Miejsca do zamiany: %1. Znaki, które są w nich w "
                                     "dzienniku, zostaną zastąpione znakami potwierdzonych "
                                     "łączności. Zamienić?")
                          .arg(upgrades),
                      false, UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    // Set from inside the callback, so that the number of calls written is known here afterwards.
    // It stays 0 when the log no longer has room for what was selected, and the message then says
    // so.
    int changed = 0;
    m_state.log.applyBulkChange(
        [&](LogTable& table) { changed = moveChaseSlotsIntoLog(movable, table); });
    m_dialogs.showMessage(
        UserDialogs::Icon::Information, kCaptionNotice,
        changed > 0 ? QStringLiteral("Wpisano do dziennika znaków: %1.\nPlik → „Cofnij ostatni "
                                     "import lub weryfikację” przywraca dziennik sprzed zmiany.")
                          .arg(changed)
                    : QStringLiteral("Nic nie zostało wpisane: zaznaczone miejsca zmieniły się "
                                     "w dzienniku od odczytania listy."));
    // What was moved leaves the list; what changed in the log meanwhile shows anew.
    readFile();
}

// Made on first use and then kept, so print and preview share one QPrinter, and the page settings
// made in one also hold in the other.
QPrinter& ChaseWindow::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// Takes the filtered slots and their totals, not the whole list, so the paper agrees with what the
// window shows, and adds the filter's text to say what was left out. The texts held as QString are
// turned into CP1250 bytes; stationCall is a std::string already and is copied as it is.
ChaseListPrintout ChaseWindow::printout() const {
    ChaseListPrintout printout;
    printout.slotList = m_shown;
    printout.points = pointsByState(m_shown);
    // Only the file's name is printed, without its directories.
    printout.adifFile = toCp1250(QFileInfo(m_listFile).fileName());
    printout.filterText = toCp1250(chaseFilterText(chosenFilter()));
    printout.stationCall = m_state.stationCall;
    printout.dateText = toCp1250(todayDateText());
    return printout;
}

// The station call is asked for first, because printout copies it from m_state; asked later, it
// would be missing from this print. The document name has to be on the printer before the job
// starts.
void ChaseWindow::print() {
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state, QStringLiteral("punkty")));
    printChaseList(printer(), printout(), m_dialogs,
                   {m_state.log.fileName(), m_state.templatePath()});
}

// Prepared in the same steps as print, so the preview carries the same station call, slots and
// document name as the paper would.
void ChaseWindow::preview() {
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state, QStringLiteral("punkty")));
    previewChaseList(printer(), printout(), m_dialogs);
}
