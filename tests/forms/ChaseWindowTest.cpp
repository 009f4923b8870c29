// SPDX-License-Identifier: GPL-3.0-or-later
// The "Gdzie czekają punkty" window: the list read from a small whole-log ADIF file, its
// filters and totals, moving the chosen slots into the log with the undo of a bulk change,
// verified entries left alone, a file with nothing usable, and its printout.
#include "forms/ChaseWindow.h"
#include "common/AltLetters.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/desktop/HelpViewer.h"
#include "forms/desktop/ImportChoiceStore.h"
#include "forms/widgets/ImportOptionsBox.h"
#include "forms/widgets/ReadableColor.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>

namespace {

using Answer = UserDialogs::Answer;

// Rows of the delivered template.
constexpr int kGermany = 94; // DXCC 230
constexpr int kFrance = 117; // DXCC 227
constexpr int kItaly = 164;  // DXCC 248
constexpr int kPoland = 233; // DXCC 269
// Zone rows follow the entity rows, with zone n found n rows past kEntitySlotCount, so the zone
// number itself serves as the offset.
constexpr int kZone14 = LogTable::kEntitySlotCount + 14;
constexpr int kZone15 = LogTable::kEntitySlotCount + 15;
// The same number picks the band's cell in a log row and the entry in the band filter. The filter
// keeps index 0 for "wszystkie", so 40 m is entry 2 there and 20 m is entry 3.
constexpr Band k40m = 2;
constexpr Band k20m = 3;

// A whole log: confirmed and unconfirmed contacts. The log itself holds F1XX for France
// on 20 m (not verified) and I1AA for Italy on 20 m (verified).
const QByteArray kWholeLog =
    "<ADIF_VER:5>3.1.4 <EOH>\r\n"
    "<CALL:5>DL1AA <BAND:3>20m <DXCC:3>230 <CQZ:2>14 <QSO_DATE:8>20231224 <TIME_ON:6>070512 "
    "<MODE:2>CW <QSL_RCVD:1>Y <EOR>\r\n"
    "<CALL:4>F5ZZ <BAND:3>20m <DXCC:3>227 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\r\n"
    "<CALL:4>I2BB <BAND:3>20m <DXCC:3>248 <CQZ:2>15 <QSL_RCVD:1>Y <EOR>\r\n"
    "<CALL:5>SP3AA <BAND:3>40m <DXCC:3>269 <CQZ:2>15 <QSO_DATE:8>20240105 <TIME_ON:4>1234 "
    "<MODE:3>SSB <QSL_RCVD:1>N <QSL_SENT:1>Y <LOTW_QSL_RCVD:1>R <EOR>\r\n";

// The part of a ChaseSlot that identifies it in an expected list. Points, labels and contacts are
// left out here and checked on their own where they matter.
struct ShownSlot {
    Band band;
    int row;
    ChaseState state;
    // QCOMPARE on whole vectors of slots needs this equality; defaulted, it compares band, row and
    // state.
    bool operator==(const ShownSlot&) const = default;
};

// Keeps the window's order, so comparing the result with an expected vector checks the sorting as
// well as the contents.
std::vector<ShownSlot> shown(const ChaseWindow& window) {
    std::vector<ShownSlot> result;
    for (const ChaseSlot& slot : window.shownSlots())
        result.push_back({slot.band, slot.row, slot.state});
    return result;
}

// Sorted by points, then band (80 m first), then label.
const std::vector<ShownSlot> kWholeList{
    {k40m, kZone15, ChaseState::Ask},    {k20m, kZone14, ChaseState::Ready},
    {k20m, kZone15, ChaseState::Ready},  {k40m, kPoland, ChaseState::Ask},
    {k20m, kGermany, ChaseState::Ready}, {k20m, kFrance, ChaseState::Upgrade},
};

} // namespace

// Lets a vector of slots be a test data column, for addColumn() and QFETCH. The macro specialises
// a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(std::vector<ShownSlot>)

class ChaseWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after each test function, and for a data-driven test
    // around each data row. No test therefore sees the log, files or stored choices of another.
    void init();
    void cleanup();

    void reachedFromTheMainWindowAndClosedByEscape();
    void listOfASmallWholeLog();
    // QtTest pairs this with filters() by the _data suffix; renaming one without the other would
    // leave the test without its rows.
    void filters_data();
    void filters();
    void movingSelectedSlotsFillsTheLogAndCanBeUndone();
    void declinedReplacementChangesNothing();
    void verifiedEntriesAreNeverMoved();
    void onlyAskSlotsSelectedSaySo();
    void fileWithoutUsableContactSaysSo();
    void errorsShowAsTheImportShowsThem_data();
    void errorsShowAsTheImportShowsThem();
    void choiceIsSharedWithTheImport();
    void countryFileOfTheSharedChoiceIsUsed();
    void printAndPreviewTheShownList();
    void sameSlotsAsTheCommandLine();
    void stateColoursReadOnADarkTheme();
    void everyControlHasItsOwnMnemonic();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    void readWholeLog(const QByteArray& adif = kWholeLog);
    void selectRows(std::initializer_list<int> rows);
    int rowOf(Band band, int logRow) const;

    // Members are destroyed from last to first, which matches the order in cleanup(): the windows
    // go before the dialogs, the state and the directory they were built on.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<ChaseWindow> m_window;
    // Counts tableChanged signals of the log, so a test can tell that nothing was written, or that
    // several cells were written as one change.
    int m_logChanges = 0;
};

void ChaseWindowTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    // The template and the page are copied into a fresh directory, and the portable paths below
    // point there. Whatever a test stores, such as the import choice, disappears with that
    // directory.
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    QVERIFY(
        QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.html"), homeFile("quorvel.html")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    // Assigned in place rather than created anew: the windows take this member by reference, and
    // unused answers or recorded dialogs of the previous test must not carry over.
    m_dialogs = ScriptedDialogs{};
    m_form1 = std::make_unique<TForm1>(*m_state, m_dialogs);
    m_form1->NewLog();
    // The two starting entries differ only in verification. F1XX has none, so a confirmed French
    // contact can be offered as its replacement; I1AA has a date, so Italy on 20 m must never be
    // offered.
    setLogCells(m_state->log, [](LogTable& table) {
        table.row(kFrance).call(k20m) = "F1XX";
        table.row(kItaly).call(k20m) = "I1AA";
        table.row(kItaly).verification(k20m) = "05-03-2024";
    });
    m_window = std::make_unique<ChaseWindow>(*m_state, m_dialogs, m_form1.get());
    connectChaseWindow(*m_form1, *m_window);
    m_logChanges = 0;
    // Connected after the starting entries are written, so they are not counted. The connection
    // ends with this log when the next init() replaces the state.
    connect(&m_state->log, &LogDocument::tableChanged, this, [this] { ++m_logChanges; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The chase window was built with a pointer to the main form, so it goes first, then the form. The
// state stays alive until the next init() replaces it, which is why the log is told to forget its
// file before the directory is removed.
void ChaseWindowTest::cleanup() {
    m_window.reset();
    m_form1.reset();
    m_state->log.forgetFile();
    m_home.reset();
}

// Goes the way a user would: the scripted answer stands in for the file dialog, and choosing a
// file also reads it, so the list is filled without pressing ReadButton. The dialog stays on
// record, so tests that count dialogs call clearShown() afterwards.
void ChaseWindowTest::readWholeLog(const QByteArray& adif) {
    QVERIFY(writeFile(homeFile("whole.adi"), adif));
    m_dialogs.answerText(homeFile("whole.adi"));
    QTest::mouseClick(m_window->ChooseButton, Qt::LeftButton);
}

// Finds a slot's place in the filtered list, which is also its row in SlotTable. Gives -1 when the
// slot is not shown; some tests use that to prove that a slot is not offered.
int ChaseWindowTest::rowOf(Band band, int logRow) const {
    const std::vector<ChaseSlot>& list = m_window->shownSlots();
    for (int row = 0; row < int(list.size()); ++row)
        if (list[size_t(row)].band == band && list[size_t(row)].row == logRow)
            return row;
    return -1;
}

// Replaces the current selection with the given rows. Each row is added through the selection
// model, since selecting rows one after another through the table itself could drop the earlier
// ones.
void ChaseWindowTest::selectRows(std::initializer_list<int> rows) {
    QTableWidget* table = m_window->SlotTable;
    table->clearSelection();
    for (const int row : rows) {
        // A slot that rowOf() did not find arrives as -1 and fails here, instead of quietly
        // leaving the selection short.
        QVERIFY(row >= 0);
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ChaseWindowTest::reachedFromTheMainWindowAndClosedByEscape() {
    QCOMPARE(m_form1->MenuChase->text(), QStringLiteral("Gdzie &czekają punkty"));
    QCOMPARE(m_form1->ToolButtonChase->toolTip(), QStringLiteral("Gdzie czekają punkty"));
    QVERIFY(m_form1->MenuChase->isEnabled());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Gdzie czekają punkty"));
    // init() has already shown the window without blocking; it has to be hidden so that the tool
    // button can open it modally.
    m_window->hide();

    bool modalWhileShown = false;
    // Queued before the click because the click does not return while the modal window is open.
    // The timer fires inside that window's own event loop, notes the state and presses Escape,
    // which lets the click return.
    QTimer::singleShot(0, this, [&] {
        modalWhileShown = m_window->isModal() && m_window->isVisible();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
    });
    QTest::mouseClick(m_form1->ToolButtonChase, Qt::LeftButton);
    QVERIFY(modalWhileShown);
    QVERIFY(m_window->isHidden());

    // F1 opens the window's own section of the help.
    m_window->show();
    m_window->activateWindow();
    // The window system activates a window with a delay, so this waits; the focus widget asked for
    // next depends on it.
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    // QTest sends the key straight to the widget it is given. Starting from the focused field
    // checks that F1 works from where the user really is; the window is the fallback when nothing
    // has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_F1);
    // The viewer has no known object name, so it is looked up by type, and only among the window's
    // own children.
    auto* viewer = m_window->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // find() returns a null cursor when the text is absent, so the check proves that the help page
    // really holds this section heading.
    const QTextCursor found =
        viewer->browser()->document()->find(QStringLiteral("11. Gdzie czekają punkty"));
    QVERIFY(!found.isNull());
}

void ChaseWindowTest::listOfASmallWholeLog() {
    readWholeLog();
    // The last dialog is still the file dialog, so a successful read reports its result in the
    // window and shows no message.
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("open"));
    QCOMPARE(m_dialogs.last().filters, (QStringList{"Pliki ADIF (*.ADI *.adi *.ADIF *.adif)",
                                                    QStringLiteral("Wszystkie pliki (*)")}));
    QCOMPARE(m_window->FileEdit->text(), homeFile("whole.adi"));
    QCOMPARE(shown(*m_window), kWholeList);

    const QTableWidget* table = m_window->SlotTable;
    QCOMPARE(table->rowCount(), 6);
    // Collects the row cell by cell in column order, so the indexes used below are table columns:
    // 4 is the state, 5 the call now in the log and 6 the calls from the file.
    const auto rowTexts = [table](int row) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->item(row, column)->text();
        return texts;
    };
    // The label in column 2 is compared with itself, which leaves its wording open and pins only
    // the other four columns.
    QCOMPARE(rowTexts(0).mid(0, 5),
             (QStringList{"40m", "strefa", rowTexts(0).at(2), "15", "do potwierdzenia"}));
    // Row 1 is zone 14 on 20 m. Both DL1AA and F5ZZ carry CQZ 14, so one slot gathers two
    // contacts.
    QCOMPARE(rowTexts(1).at(6), QStringLiteral("DL1AA, F5ZZ"));
    const QStringList france = rowTexts(5);
    QCOMPARE(france.at(0), QStringLiteral("20m"));
    QCOMPARE(france.at(1), QStringLiteral("podmiot"));
    QVERIFY2(france.at(2).contains(QStringLiteral("France")), qPrintable(france.at(2)));
    // The French slot already holds the unverified F1XX while the file confirms F5ZZ, hence a
    // replacement and not a plain "gotowe".
    QCOMPARE(france.at(4), QStringLiteral("do zamiany"));
    QCOMPARE(france.at(5), QStringLiteral("F1XX"));
    QCOMPARE(france.at(6), QStringLiteral("F5ZZ"));

    // The unconfirmed contact of the first slot, with what was sent and requested.
    QCOMPARE(table->currentRow(), 0);
    const QTableWidget* contacts = m_window->ContactTable;
    QCOMPARE(contacts->rowCount(), 1);
    QCOMPARE(contacts->item(0, 0)->text(), QStringLiteral("SP3AA"));
    QCOMPARE(contacts->item(0, 1)->text(), QStringLiteral("2024-01-05"));
    QCOMPARE(contacts->item(0, 2)->text(), QStringLiteral("12:34"));
    QCOMPARE(contacts->item(0, 3)->text(), QStringLiteral("SSB"));
    // Built from the record's QSL_SENT of Y and LOTW_QSL_RCVD of R: a card was sent, and a LoTW
    // confirmation was requested but has not come.
    QCOMPARE(contacts->item(0, 4)->text(), QStringLiteral("wysłano: karta QSL; prośba: LoTW"));
    // Moving the current row must refill the contact table. Zone 14 has two contacts, and the
    // first one's time 070512 is shown without its seconds.
    m_window->SlotTable->setCurrentCell(1, 0);
    QCOMPARE(contacts->rowCount(), 2);
    QCOMPARE(contacts->item(0, 1)->text(), QStringLiteral("2023-12-24"));
    QCOMPARE(contacts->item(0, 2)->text(), QStringLiteral("07:05"));
    QCOMPARE(contacts->item(0, 4)->text(), QStringLiteral("potwierdzenie: karta QSL"));

    // Ready is 31 from the two zones on 20 m (30 together) and Germany (1); to be confirmed is 16
    // from zone 15 and Poland on 40 m; to be replaced is France with 1.
    QCOMPARE(m_window->TotalsLabel->text(),
             QStringLiteral("Punkty pokazanych miejsc – gotowe: 31 pkt, do potwierdzenia: 16 pkt, "
                            "do zamiany: 1 pkt"));
    QVERIFY2(m_window->StatusLabel->text().contains(QStringLiteral("przeczytano rekordów 4")),
             qPrintable(m_window->StatusLabel->text()));
    // Reading writes nothing.
    QCOMPARE(m_logChanges, 0);
    QCOMPARE(m_state->log.table().row(kGermany).call(k20m), std::string());
}

void ChaseWindowTest::filters_data() {
    // The three numbers are combo indexes. For state, 1 is ready, 2 to be confirmed and 3 to be
    // replaced; for kind, 1 is entities and 2 is zones.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");
    QTest::addColumn<std::vector<ShownSlot>>("expected");
    QTest::addColumn<QString>("totals");
    // Combo indexes: 0 is "wszystkie" in each.
    QTest::newRow("all") << 0 << 0 << 0 << kWholeList
                         << "gotowe: 31 pkt, do potwierdzenia: 16 pkt, do zamiany: 1 pkt";
    QTest::newRow("ready") << 1 << 0 << 0
                           << std::vector<ShownSlot>{kWholeList[1], kWholeList[2], kWholeList[4]}
                           << "gotowe: 31 pkt, do potwierdzenia: 0 pkt, do zamiany: 0 pkt";
    QTest::newRow("ask on 40m") << 2 << 0 << 2
                                << std::vector<ShownSlot>{kWholeList[0], kWholeList[3]}
                                << "gotowe: 0 pkt, do potwierdzenia: 16 pkt, do zamiany: 0 pkt";
    // Two filters at once: the 20 m zones drop out, leaving Germany with 1 ready point and France
    // with 1 to be replaced.
    QTest::newRow("entities on 20m")
        << 0 << 1 << 3 << std::vector<ShownSlot>{kWholeList[4], kWholeList[5]}
        << "gotowe: 1 pkt, do potwierdzenia: 0 pkt, do zamiany: 1 pkt";
    // Neither zone cell on 20 m holds a call yet, so no zone can be a replacement. An empty result
    // must still show totals, all of them zero.
    QTest::newRow("zones to upgrade")
        << 3 << 2 << 0 << std::vector<ShownSlot>{}
        << "gotowe: 0 pkt, do potwierdzenia: 0 pkt, do zamiany: 0 pkt";
}

void ChaseWindowTest::filters() {
    QFETCH(int, state);
    QFETCH(int, kind);
    QFETCH(int, band);
    QFETCH(std::vector<ShownSlot>, expected);
    QFETCH(QString, totals);
    readWholeLog();
    m_window->StateFilter->setCurrentIndex(state);
    m_window->KindFilter->setCurrentIndex(kind);
    m_window->BandFilter->setCurrentIndex(band);
    // Filters apply at once on a change of index, without another read. List, table and totals are
    // checked together because all three must follow the same filter.
    QCOMPARE(shown(*m_window), expected);
    QCOMPARE(m_window->SlotTable->rowCount(), int(expected.size()));
    QCOMPARE(m_window->TotalsLabel->text(), QStringLiteral("Punkty pokazanych miejsc – ") + totals);
    // The list itself stays whole: a filter only hides.
    QCOMPARE(m_window->list().slotList.size(), kWholeList.size());
}

void ChaseWindowTest::movingSelectedSlotsFillsTheLogAndCanBeUndone() {
    readWholeLog();
    const LogTable before = m_state->log.table();
    QVERIFY(!m_form1->MenuUndo->isEnabled());
    // Drops the file dialog from the record, so the front entry below is the question about
    // replacements.
    m_dialogs.clearShown();
    // Takes in the two slots still to be confirmed as well, to show that the move passes over them
    // instead of refusing the whole selection.
    m_window->SlotTable->selectAll();
    m_dialogs.answer(Answer::Yes);
    QTest::mouseClick(m_window->MoveButton, Qt::LeftButton);

    QCOMPARE(m_dialogs.shown().front().kind, QStringLiteral("ask"));
    // Only France needs consent, since it alone would overwrite a call; the three ready slots fill
    // empty cells.
    QVERIFY(m_dialogs.shown().front().text.startsWith(QStringLiteral("Miejsca do zamiany: 1.")));
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Wpisano do dziennika znaków: 4.\nPlik → „Cofnij ostatni import lub "
                            "weryfikację” przywraca dziennik sprzed zmiany."));
    QCOMPARE(m_state->log.table().row(kGermany).call(k20m), std::string("DL1AA"));
    // Zone 14 has two confirmed contacts but its cell takes one call, here the first listed. DL1AA
    // thus fills both its entity and its zone.
    QCOMPARE(m_state->log.table().row(kZone14).call(k20m), std::string("DL1AA"));
    // I2BB still counts for zone 15, even though Italy's own cell is verified and stays with I1AA.
    QCOMPARE(m_state->log.table().row(kZone15).call(k20m), std::string("I2BB"));
    QCOMPARE(m_state->log.table().row(kFrance).call(k20m), std::string("F5ZZ"));
    // "do potwierdzenia" slots are not moved, a verified entry keeps its call.
    QCOMPARE(m_state->log.table().row(kPoland).call(k40m), std::string());
    QCOMPARE(m_state->log.table().row(kZone15).call(k40m), std::string());
    QCOMPARE(m_state->log.table().row(kItaly).call(k20m), std::string("I1AA"));
    // Four cells but a single signal: the move reaches the log as one change, and one undo takes
    // it all back.
    QCOMPARE(m_logChanges, 1);
    QVERIFY(m_state->log.isModified());
    // The score followed, and the list was read again: only the slots still waiting.
    QCOMPARE(m_form1->scoreView->StringGrid1->item(k20m, 1)->text().trimmed(), QStringLiteral("2"));
    // Moved slots leave the list because it is built again from the changed log; the two
    // unconfirmed 40 m slots remain.
    QCOMPARE(shown(*m_window), (std::vector<ShownSlot>{kWholeList[0], kWholeList[3]}));

    QVERIFY(m_form1->MenuUndo->isEnabled());
    m_form1->MenuUndo->trigger();
    // Compares the entire table, so the undo has to bring back the overwritten F1XX as well as
    // empty the cells that were filled.
    QVERIFY(m_state->log.table() == before);
    QCOMPARE(m_form1->scoreView->StringGrid1->item(k20m, 1)->text().trimmed(), QStringLiteral("0"));
}

void ChaseWindowTest::declinedReplacementChangesNothing() {
    readWholeLog();
    const LogTable before = m_state->log.table();
    // One ready slot and one replacement together: answering No must drop the whole move, Germany
    // included, and not just the replacement.
    selectRows({rowOf(k20m, kGermany), rowOf(k20m, kFrance)});
    m_dialogs.answer(Answer::No);
    QTest::mouseClick(m_window->MoveButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("ask"));
    QVERIFY(m_state->log.table() == before);
    QCOMPARE(m_logChanges, 0);
    // A declined move must not leave an undo step behind, or the menu would offer to undo a change
    // that never happened.
    QVERIFY(!m_state->log.canUndo());

    // Only the ready one: no question, one call.
    selectRows({rowOf(k20m, kGermany)});
    QTest::mouseClick(m_window->MoveButton, Qt::LeftButton);
    // No answer is scripted here, because without a replacement there is nothing to ask; the only
    // dialog to follow is the report.
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("message"));
    QCOMPARE(m_state->log.table().row(kGermany).call(k20m), std::string("DL1AA"));
    QCOMPARE(m_state->log.table().row(kFrance).call(k20m), std::string("F1XX"));
    QCOMPARE(m_logChanges, 1);
}

void ChaseWindowTest::verifiedEntriesAreNeverMoved() {
    readWholeLog();
    // Italy on 20 m is verified: never offered, whatever the file confirms.
    QCOMPARE(rowOf(k20m, kItaly), -1);
    // France is verified after the list was read: moving it leaves it alone.
    setLogCells(m_state->log,
                [](LogTable& table) { table.row(kFrance).verification(k20m) = "06-03-2024"; });
    // Setting the verification above also raised the signal, so the count starts again from here.
    m_logChanges = 0; // the move's changes only
    const LogTable before = m_state->log.table();
    // Works only because the list still holds what it read earlier: a change in the log alone does
    // not refresh it, so France is still offered.
    selectRows({rowOf(k20m, kFrance)});
    // The question is asked from the old list, but even a Yes does not overwrite the entry: the
    // move looks at the log as it is now.
    m_dialogs.answer(Answer::Yes);
    QTest::mouseClick(m_window->MoveButton, Qt::LeftButton);
    QVERIFY(m_state->log.table() == before);
    QCOMPARE(m_logChanges, 0);
    QVERIFY(!m_state->log.canUndo());
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Nic nie zostało wpisane: zaznaczone miejsca zmieniły się w "
                            "dzienniku od odczytania listy."));
    QCOMPARE(rowOf(k20m, kFrance), -1); // read again: no longer offered
}

void ChaseWindowTest::onlyAskSlotsSelectedSaySo() {
    readWholeLog();
    const LogTable before = m_state->log.table();
    // Both slots have only an unconfirmed contact, so nothing in the selection can be moved, and
    // the window explains that instead of asking.
    selectRows({rowOf(k40m, kPoland), rowOf(k40m, kZone15)});
    QTest::mouseClick(m_window->MoveButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Komunikat"));
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Zaznacz na liście miejsca „gotowe” lub „do zamiany”: tylko je "
                            "można wpisać do dziennika."));
    QVERIFY(m_state->log.table() == before);
}

void ChaseWindowTest::fileWithoutUsableContactSaysSo() {
    // The first record is confirmed but on 160 m, outside the log's bands. The second is on 40 m
    // but has an entity number without a row and no zone. Both still count as read, hence 2 in the
    // message.
    readWholeLog("<EOH>\r\n<CALL:4>K1AB <BAND:4>160m <DXCC:3>291 <CQZ:1>5 <QSL_RCVD:1>Y <EOR>\r\n"
                 "<CALL:4>K2XX <BAND:3>40m <DXCC:3>999 <QSL_RCVD:1>N <EOR>\r\n");
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("message"));
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Information);
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Plik nie zawiera żadnej łączności, którą można wpisać do dziennika "
                            "(pasma 80–10 m, podmiot DXCC lub strefa CQ z wiersza dziennika).\n"
                            "Przeczytano rekordów: 2."));
    QCOMPARE(m_window->SlotTable->rowCount(), 0);
    // With no slot listed there is nothing to move, so the button is disabled.
    QVERIFY(!m_window->MoveButton->isEnabled());
}

void ChaseWindowTest::errorsShowAsTheImportShowsThem_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<bool>("anySource");
    QTest::addColumn<QString>("message");
    // An empty adif column means that no file is written: that suits the case without a name and
    // makes the missing file really missing.
    QTest::newRow("no name") << QString() << QByteArray() << true
                             << QStringLiteral("Wybierz plik z danymi!");
    QTest::newRow("missing file") << QStringLiteral("nie ma.adi") << QByteArray() << true
                                  << QStringLiteral("Plik \"%1\" nie został znaleziony!");
    QTest::newRow("no ADIF data") << QStringLiteral("text.adi") << QByteArray("plain text\r\n")
                                  << true
                                  << QStringLiteral("Plik nie zawiera danych w formacie ADIF!");
    // The data is good here, so the error can come only from the source boxes.
    QTest::newRow("no source") << QStringLiteral("whole.adi") << kWholeLog << false
                               << QStringLiteral("Zaznacz co najmniej jedno źródło potwierdzeń!");
}

void ChaseWindowTest::errorsShowAsTheImportShowsThem() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, adif);
    QFETCH(bool, anySource);
    QFETCH(QString, message);
    const QString fullName = fileName.isEmpty() ? QString() : m_home->filePath(fileName);
    if (!adif.isEmpty())
        QVERIFY(writeFile(fullName, adif));
    // The card box is the only source ticked at the start, so clearing it leaves no source at all.
    m_window->Options->QslBox->setChecked(anySource);
    m_window->FileEdit->setText(fullName);
    // The name is typed and read with ReadButton, not picked, so no file dialog is recorded and
    // the error must be the only entry.
    QTest::mouseClick(m_window->ReadButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Error);
    QCOMPARE(m_dialogs.last().text,
             message.contains(QLatin1String("%1")) ? message.arg(fullName) : message);
    QVERIFY(m_window->isVisible());
    // A failed read has to put away its progress bar too, and leave the window open for another
    // try.
    QVERIFY(m_window->ProgressBar->isHidden());
    QCOMPARE(m_window->SlotTable->rowCount(), 0);
}

void ChaseWindowTest::choiceIsSharedWithTheImport() {
    QVERIFY(m_window->Options->QslBox->isChecked());
    QVERIFY(!m_window->Options->LotwBox->isChecked());
    m_window->Options->LotwBox->setChecked(true);
    m_window->Options->LookupBox->setChecked(true);
    readWholeLog();
    // Read from the stored choice rather than from the boxes, which proves that it reached the
    // place the import reads it from.
    const AdifImportOptions stored = readImportChoice(m_state->paths);
    QVERIFY(stored.counts(ConfirmationSource::Qsl));
    QVERIFY(stored.counts(ConfirmationSource::Lotw));
    QVERIFY(!stored.counts(ConfirmationSource::Eqsl));
    QVERIFY(stored.callLookup);

    // A second window on the same state must start from the stored choice; the unticked eQSL box
    // shows that it is carried over exactly, not merely extended.
    ChaseWindow next(*m_state, m_dialogs);
    QVERIFY(next.Options->QslBox->isChecked());
    QVERIFY(next.Options->LotwBox->isChecked());
    QVERIFY(!next.Options->EqslBox->isChecked());
    QVERIFY(next.Options->LookupBox->isChecked());
}

// The import window's country file is the chase window's too: "DL" calls are Polish in this
// one, so a Polish slot shows that it was read.
void ChaseWindowTest::countryFileOfTheSharedChoiceIsUsed() {
    // One entity whose prefix list ends in "SP DL": a DL call found through this file becomes
    // entity 269 in zone 15.
    QVERIFY(
        writeFile(homeFile("own-cty.csv"), "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,SP DL;\r\n"));
    AdifImportOptions choice;
    choice.callLookup = true;
    choice.ctyFile = homeFile("own-cty.csv");
    // Has to be stored before the window is created, because the path is already in the field
    // right after construction.
    QVERIFY(writeImportChoice(m_state->paths, choice));
    ChaseWindow next(*m_state, m_dialogs);
    QCOMPARE(next.Options->CountryFileEdit->text(), homeFile("own-cty.csv"));

    // The record has neither DXCC nor CQZ, so entity and zone can come only from looking up the
    // call. DL1AB then gives Poland and zone 15, where a German result would mean that another
    // country file was used.
    QVERIFY(writeFile(homeFile("whole.adi"), "<CALL:5>DL1AB <BAND:3>20m <QSL_RCVD:1>Y <EOR>\r\n"));
    next.FileEdit->setText(homeFile("whole.adi"));
    QVERIFY(next.readFile());
    // A set, since only which slots are listed matters here, not their order.
    std::set<std::pair<Band, int>> listed;
    for (const ChaseSlot& slot : next.list().slotList)
        listed.insert({slot.band, slot.row});
    QCOMPARE(listed, (std::set<std::pair<Band, int>>{{k20m, kPoland}, {k20m, kZone15}}));
}

void ChaseWindowTest::printAndPreviewTheShownList() {
    readWholeLog();
    m_window->StateFilter->setCurrentIndex(1); // gotowe
    m_state->stationCall = "SP5XYZ";
    // Takes the list as filtered, with the totals to match: three ready slots with 31 points, and
    // the file's name without its folder.
    const ChaseListPrintout printout = m_window->printout();
    QCOMPARE(printout.slotList.size(), size_t(3));
    QCOMPARE(printout.points[size_t(ChaseState::Ready)], 31);
    QCOMPARE(printout.adifFile, std::string("whole.adi"));
    QCOMPARE(printout.filterText, std::string("gotowe"));

    // Printing to PDF keeps the test off real printers. The earlier name supplies only the folder;
    // the window puts its own file name in its place.
    m_window->printer().setOutputFormat(QPrinter::PdfFormat);
    m_window->printer().setOutputFileName(homeFile("earlier.pdf"));
    m_dialogs.clearShown();
    m_dialogs.answerAccept();
    QTest::mouseClick(m_window->PrintButton, Qt::LeftButton);
    // Exactly two dialogs: the print dialog, accepted by the script, and then the message with the
    // saved file's name.
    QCOMPARE(m_dialogs.shown().size(), size_t(2));
    QCOMPARE(m_dialogs.shown()[0].kind, QStringLiteral("print"));
    // Saved under the list's own name in the folder of the earlier file, and said so.
    const QString pdf = m_window->printer().outputFileName();
    QVERIFY2(pdf.endsWith(QStringLiteral("_punkty.pdf")), qPrintable(pdf));
    QCOMPARE(QFileInfo(pdf).dir(), QFileInfo(homeFile("earlier.pdf")).dir());
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Wydruk został zapisany w pliku:\n") + QDir::toNativeSeparators(pdf));
    QVERIFY(readFile(pdf).startsWith("%PDF"));

    m_dialogs.clearShown();
    QTest::mouseClick(m_window->PreviewButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("preview"));

    // Accepting the print dialog is not enough: with the paper set to landscape the window answers
    // with a request for portrait.
    m_window->printer().setPageOrientation(QPageLayout::Landscape);
    m_dialogs.clearShown();
    m_dialogs.answerAccept();
    QTest::mouseClick(m_window->PrintButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.last().text, QStringLiteral("Ustaw pionową orientację papieru w drukarce!"));
}

// A real export (see tests/fixtures/adif-real/README.md) against the sample log: every state
// shows, and the window lists what `quorvel-cli chase` lists.
void ChaseWindowTest::sameSlotsAsTheCommandLine() {
    const QString log = homeFile("sample.csv");
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), log));
    // Swaps the whole table for the sample log, loaded with the same template, so the window and
    // the command line start from equal logs.
    setLogCells(m_state->log,
                [&](LogTable& table) { table = LoadLog(log, homeFile("quorvel.csv")).table; });
    const QString adif = QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/web-logbook-qrz.adi");
    // Together with the card box, ticked at the start, this matches the qsl,lotw given to the
    // command line; different sources would give different lists.
    m_window->Options->LotwBox->setChecked(true);
    m_dialogs.answerText(adif);
    QTest::mouseClick(m_window->ChooseButton, Qt::LeftButton);

    QProcess cli;
    cli.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
              {QStringLiteral("--home"), m_home->path(), QStringLiteral("chase"), log, adif,
               QStringLiteral("--confirmed-by"), QStringLiteral("qsl,lotw"),
               QStringLiteral("--json")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonArray listed = json.value(QStringLiteral("slots")).toArray();

    const std::vector<ChaseSlot>& shownSlots = m_window->shownSlots();
    // Checked first because the loop below indexes both lists by the same i. It also compares them
    // position by position, so the order has to agree too.
    QCOMPARE(qsizetype(shownSlots.size()), listed.size());
    std::set<ChaseState> states;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QJsonObject slot = listed.at(i).toObject();
        const ChaseSlot& shown = shownSlots[size_t(i)];
        states.insert(shown.state);
        QCOMPARE(slot.value(QStringLiteral("band")).toString(),
                 QString::fromLatin1(bandName(shown.band).data()));
        QCOMPARE(slot.value(QStringLiteral("row")).toInt(), shown.row);
        QCOMPARE(slot.value(QStringLiteral("state")).toString(),
                 QString::fromLatin1(chaseStateName(shown.state).data()));
        QCOMPARE(slot.value(QStringLiteral("points")).toInt(), shown.points);
        // The core keeps labels and calls as byte strings while the JSON is Unicode, so they are
        // converted before comparing.
        QCOMPARE(slot.value(QStringLiteral("label")).toString(), toUnicode(shown.label));
        QCOMPARE(slot.value(QStringLiteral("current_call")).toString(),
                 toUnicode(shown.currentCall));
        const QJsonArray contacts = slot.value(QStringLiteral("contacts")).toArray();
        QCOMPARE(contacts.size(), qsizetype(shown.contacts.size()));
        for (qsizetype c = 0; c < contacts.size(); ++c)
            QCOMPARE(contacts.at(c).toObject().value(QStringLiteral("call")).toString(),
                     toUnicode(shown.contacts[size_t(c)].call));
    }
    // All three states have to occur, otherwise the comparison could pass without ever meeting one
    // of them.
    QCOMPARE(states.size(), size_t(3));
    const QJsonObject points = json.value(QStringLiteral("points")).toObject();
    // No filter is set, so the totals of the shown slots must equal those the command line gives
    // for the whole list.
    QCOMPARE(m_window->TotalsLabel->text(),
             QStringLiteral("Punkty pokazanych miejsc – gotowe: %1 pkt, do potwierdzenia: %2 pkt, "
                            "do zamiany: %3 pkt")
                 .arg(points.value(QStringLiteral("ready")).toInt())
                 .arg(points.value(QStringLiteral("ask")).toInt())
                 .arg(points.value(QStringLiteral("upgrade")).toInt()));
}

void ChaseWindowTest::stateColoursReadOnADarkTheme() {
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    // Created after the palette is set, so that its state colours are picked against the dark
    // background.
    ChaseWindow window(*m_state, m_dialogs);
    QVERIFY(writeFile(homeFile("whole.adi"), kWholeLog));
    window.FileEdit->setText(homeFile("whole.adi"));
    QVERIFY(window.readFile());
    const QTableWidget* table = window.SlotTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QColor text = table->item(row, 4)->foreground().color();
        // Rows may be drawn on either background, so the state text must reach 4.5 to 1 on both,
        // the usual minimum for normal text.
        for (const QPalette::ColorRole background : {QPalette::Base, QPalette::AlternateBase})
            QVERIFY2(contrastRatio(text, table->palette().color(background)) >= 4.5,
                     qPrintable(table->item(row, 4)->text()));
    }
    QApplication::setPalette(before);
}

// Alt and a letter reaches every button, box and (through its label) every field and table;
// no two share a letter, or the second would never be reached.
void ChaseWindowTest::everyControlHasItsOwnMnemonic() {
    const AltLetterReport letters = altLetterReport(*m_window);
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(", ")));
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(", ")));
    // Fields and tables show no letter of their own; they are reached through a label that names
    // them as its buddy. A label without a buddy would have a letter that leads nowhere, so the
    // six widgets are looked up here.
    QSet<const QWidget*> labelled;
    for (const QLabel* label : m_window->findChildren<QLabel*>())
        if (label->buddy())
            labelled.insert(label->buddy());
    for (const QWidget* field : std::initializer_list<const QWidget*>{
             m_window->FileEdit, m_window->StateFilter, m_window->KindFilter, m_window->BandFilter,
             m_window->SlotTable, m_window->ContactTable})
        QVERIFY2(labelled.contains(field), qPrintable(field->metaObject()->className()));
}

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(ChaseWindowTest)
#include "ChaseWindowTest.moc"
