// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleHome.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "core/Cp1250.h"
#include "core/Settings.h"
#include "forms/widgets/BandListStatusBar.h"
#include "forms/desktop/HelpViewer.h"
#include "forms/Program.h"
#include "forms/desktop/QtDialogs.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"
#include "forms/Unit1.h"
#include "forms/Unit8.h"
#include "forms/quorvel_user.h"
#include "forms/wprowadzanie_danych.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// Columns of the score grid. The band constants below serve twice: as the row of that grid and as
// the index of a contact within a log table row.
constexpr int kZonesColumn = 1;
constexpr int kEntitiesColumn = 3;
constexpr Band k80m = 1;
constexpr Band k20m = 3;

const QString kErrorCaption = QStringLiteral("Błąd");
const QString kInformationCaption = QStringLiteral("Informacja");
const QString kSearchFinished = QStringLiteral("Szukanie zakończone!");
const QString kNothingFound = QStringLiteral("Nie znaleziono podmiotu!");
const QString kPrefixPrompt = QStringLiteral("Wprowadź prefiks szukanego podmiotu");
const QString kNextPrompt = QStringLiteral("Enter - wpisanie znaku, ESC - zamknięcie listy");

// A double-click as the window system delivers it: press, release, press, double-click.
void doubleClick(QListWidget* list, int row) {
    // visualItemRect() answers in viewport coordinates, which is why every event here goes to the
    // viewport and not to the list itself. The row must exist in the list.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so whatever the double-click opens or refuses has happened
    // before the release is sent.
    QApplication::sendEvent(list->viewport(), &event);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

int number(const QString& text) {
    // toInt() gives 0 for text that is not a plain number, so an empty cell counts as 0. A pair
    // such as "12/15" would give 0 too, which is why callers split it at the slash first.
    return text.trimmed().toInt();
}

// The call column (positions 34..48) of a shown line.
QString callColumn(const QListWidget* list, int row) {
    // Position 34 counted from one is index 33. The fifteen characters end at index 47, just
    // before the separator at 48.
    return list->item(row)->text().mid(33, 15);
}

} // namespace

// Drives the real windows with mouse and key events against a sample log in a temporary directory.
// Qt Test calls init() before and cleanup() after each test function and each of its data rows, so
// no test sees the changes of another. Most tests put their steps in a lambda given to
// openFromGrid(), because the band list is modal and the opening click does not return until it
// closes.
class BandListWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingFromTheGrid_data();
    void openingFromTheGrid();
    void enteringACallFollowsEverywhere();
    void clearingACall();
    void replacingACallMarksTheLog();
    void refusedOpenings();
    void escapeInTheEntryDialogChangesNothing();
    void anotherLineMovesTheShownDialog();
    void escapeClosesAndTheGridIsRecomputed();
    void prefixSearchAndDeletedEntities();
    void nameSearchWalksToTheEnd();
    void nameSearchFindingNothing();
    void dialogsCloseWithTheBandList();
    void statusBarHints();
    void fontCommandAndSettings();
    void plainOkInTheFontDialogKeepsTheFont_data();
    void plainOkInTheFontDialogKeepsTheFont();
    void printCommandsRequestTheirPrintout();

    void callFieldTakesTypingHoweverReached_data();
    void callFieldTakesTypingHoweverReached();
    void countersFitTheirPanels();
    void searchKeepsTheFocusAfterItsMessages_data();
    void searchKeepsTheFocusAfterItsMessages();
    void savedSizeIsClampedToTheScreen();
    void f1OpensTheMatchingHelpSection_data();
    void f1OpensTheMatchingHelpSection();
    void keyboardOnlyRound();
    void ctrlQEndsTheProgramFromTheBandListWindows_data();
    void ctrlQEndsTheProgramFromTheBandListWindows();
    void everyMenuHasItsOwnMnemonic();

private:
    // Presses the score grid's cell and runs `scenario` while the band list is shown
    // modally; the band list is closed afterwards, whatever the scenario did.
    void openFromGrid(Band band, int column, const std::function<void()>& scenario);
    // Selects the list line whose prefix is `prefix` and returns its position.
    int selectPrefix(const QString& prefix);
    // Reads what the main window shows and not the log, so a score that was not recomputed is
    // noticed.
    QString gridText(Band band, int column) const;

    // The windows below are built on the state and the scripted dialogs, so these two come first
    // here and go last in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm10> m_form10;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm8> m_form8;
};

void BandListWindowTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Settings settings;
    // fontCommandAndSettings() expects the band list to open at exactly this size.
    settings.windowWidth = 560;
    settings.windowHeight = 420;
    const QString log = makeSampleHome(*m_dir, settings);
    QVERIFY(!log.isEmpty());

    m_state = std::make_unique<AppState>();
    // Points the program's paths at the temporary directory. f1OpensTheMatchingHelpSection()
    // relies on it when it puts the help file there.
    m_state->paths = ProgramPaths::portable(m_dir->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_form1 = std::make_unique<TForm1>(*m_state, *m_dialogs);
    // Nothing has opened a file explicitly: constructing the main window already loads the sample
    // log.
    QCOMPARE(m_state->log.fileName(), log);

    // Joined as the program joins them.
    m_form10 = std::make_unique<TForm10>(*m_state, *m_dialogs, m_form1.get());
    connectBandListWindow(m_state->log, *m_form10);
    connect(m_form1.get(), &TForm1::bandListRequested, m_form10.get(), &TForm10::OpenBandList);
    connect(m_form1.get(), &TForm1::settingsCollecting, m_form10.get(), &TForm10::storeSettings);
    // The entry dialog and the search dialog both take the band list object owned by TForm10, so
    // that window has to exist before either of them.
    m_form2 = std::make_unique<TForm2>(*m_state, *m_dialogs, m_form10->bandList(), *m_form10);
    connectEntryDialog(*m_form10, *m_form2);
    m_form8 = std::make_unique<TForm8>(*m_state, *m_dialogs, m_form10->bandList(), *m_form10);
    connectSearchDialog(*m_form10, *m_form8);
    for (QWidget* window :
         std::initializer_list<QWidget*>{m_form10.get(), m_form2.get(), m_form8.get()})
        shareEndOfProgram(*m_form1, *window);
    m_form1->show();
    // Returning only once the window is exposed means the tests can click into its grid straight
    // away.
    QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
}

void BandListWindowTest::cleanup() {
    // Both dialogs are child widgets of the band list window. Were that window destroyed first, Qt
    // would delete them along with it and their unique_ptrs would delete them a second time. The
    // state and the dialogs object outlive all windows for the same reason of use.
    m_form8.reset();
    m_form2.reset();
    m_form10.reset();
    m_form1.reset();
    m_dialogs.reset();
    m_state.reset();
    m_dir.reset();
}

void BandListWindowTest::openFromGrid(Band band, int column,
                                      const std::function<void()>& scenario) {
    bool ran = false;
    // Queued before the click, because the click blocks in the modal window's event loop and only
    // that loop can run the scenario. The captures by reference stay valid meanwhile, since this
    // function is still on the stack.
    QTimer::singleShot(0, m_form10.get(), [&] {
        ran = m_form10->isVisible();
        if (ran)
            scenario();
        // A failing QVERIFY or QCOMPARE in the scenario returns from the lambda only, so this line
        // is still reached. Without it the click below would never return and the whole run would
        // hang.
        if (m_form10->isVisible())
            m_form10->close();
    });
    TextGrid* grid = m_form1->scoreView->StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(band, column)).center());
    // Without this check a click that opened nothing would let the test pass with its scenario
    // never run.
    QVERIFY2(ran, "the band list did not open modally");
    QVERIFY(!m_form10->isVisible());
}

int BandListWindowTest::selectPrefix(const QString& prefix) {
    for (int row = 0; row < m_form10->ListBox1->count(); ++row) {
        // The prefix fills five characters from index 2, padded with blanks. After trimming it has
        // to match in full, so "3A" does not stop at a longer prefix that begins with it.
        if (m_form10->ListBox1->item(row)->text().mid(2, 5).trimmed() == prefix) {
            m_form10->ListBox1->setCurrentRow(row);
            return row;
        }
    }
    // The selection is left alone when nothing matches. Callers use the returned position p as log
    // table row p + 1, since list lines count from zero and log rows from one.
    return -1;
}

QString BandListWindowTest::gridText(Band band, int column) const {
    return m_form1->scoreView->StringGrid1->cellText(band, column);
}

void BandListWindowTest::openingFromTheGrid_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("20m entities") << k20m << kEntitiesColumn
                                  << QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m")
                                  << kPrefixPrompt;
    // The zone list expects an empty prompt, as it has no search by typed prefix.
    QTest::newRow("80m zones") << k80m << kZonesColumn
                               << QStringLiteral("Aktualizacja stref - pasmo 80m") << QString();
}

void BandListWindowTest::openingFromTheGrid() {
    QFETCH(int, band);
    QFETCH(int, column);
    QFETCH(QString, title);
    QFETCH(QString, prompt);

    openFromGrid(band, column, [&] {
        QCOMPARE(m_form10->windowTitle(), title);
        // Adds up booleans: the entity list shows one line for each used slot, while the zone list
        // has a fixed 40 lines.
        int usedSlots = 0;
        for (int row = 1; row <= LogTable::kEntitySlotCount; ++row)
            usedSlots += m_state->log.table().row(row).isUsedSlot();
        QCOMPARE(m_form10->ListBox1->count(), column == kZonesColumn ? 40 : usedSlots);
        QCOMPARE(m_form10->Label1->text(), prompt);
        QCOMPARE(m_form10->bandList().bandText(), std::string(bandName(band)));
        for (int row = 0; row < m_form10->ListBox1->count(); ++row) {
            const QString line = m_form10->ListBox1->item(row)->text();
            QCOMPARE(line.size(), 60);
            // Together with the size check this pins the layout other tests cut fields from:
            // prefix at 2 to 6, name from 8, call at 33 to 47, date at 49 to 58, with the last
            // separator at 59.
            QVERIFY(line.at(32) == u'|' && line.at(48) == u'|' && line.at(59) == u'|');
        }
        // Panel 1 counts the same contacts as the score grid (with deleted entities for
        // entities, so it is at least the grid's number).
        const QString worked = m_form10->panelText(1);
        if (column == kZonesColumn) {
            // Passing the cell through number() drops any padding. The comparison as text also
            // proves that the zone panel holds a single number without a slash.
            QCOMPARE(worked, QString::number(number(gridText(band, column))));
        } else {
            QVERIFY(worked.contains(u'/'));
            // The part after the slash includes deleted entities, which the grid leaves out, so
            // the two may differ in one direction only.
            QVERIFY(number(worked.section(u'/', 1)) >= number(gridText(band, column)));
        }
        QVERIFY(m_form10->panelText(4).endsWith(QStringLiteral("sample.csv")));

        // The first line is selected, so Enter edits it at once.
        QCOMPARE(m_form10->selectedIndex(), 0);
        QTest::keyClick(m_form10->ListBox1, Qt::Key_Return);
        QVERIFY(m_form2->isVisible());
        // The label takes the prefix field with its padding, so the expected text is cut from the
        // line without trimming.
        QCOMPARE(m_form2->Label3->text(), m_form10->ListBox1->item(0)->text().mid(2, 5));
    });
    // The clicked cell does not stay selected once the list has closed.
    QVERIFY(m_form1->scoreView->StringGrid1->selectedItems().isEmpty());
}

void BandListWindowTest::enteringACallFollowsEverywhere() {
    // Taken before the list opens, so that the score can be compared both while the list is open
    // and after it has closed.
    const int entitiesBefore = number(gridText(k20m, kEntitiesColumn));
    QVERIFY(!m_state->log.isModified());
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const QString workedBefore = m_form10->panelText(1);
        const QString toVerifyBefore = m_form10->panelText(3);

        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3a"));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3A"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        // The position comes from the typed prefix and not from selectPrefix(), so the search
        // itself is under test. The line starting with a blank also shows that this entity is not
        // a deleted one.
        const int monaco = m_form10->selectedIndex();
        QVERIFY(
            m_form10->ListBox1->item(monaco)->text().startsWith(QStringLiteral(" |3A   |Monaco")));

        QTest::keyClick(m_form10->ListBox1, Qt::Key_Return);
        // Enter both opens the dialog and drops the typed prefix, so later typing in the list
        // starts a new search.
        QVERIFY(m_form10->bandList().typedPrefix().empty());
        QVERIFY(m_form2->isVisible());
        QCOMPARE(m_form2->Label3->text(), QStringLiteral("3A   "));
        QCOMPARE(m_form2->Label4->text().trimmed(), QStringLiteral("Monaco"));
        QCOMPARE(m_form2->Edit1->text(), QString());

        // Upper case only, and never a field separator.
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("3a2;mw"));
        QCOMPARE(m_form2->Edit1->text(), QStringLiteral("3A2MW"));
        QTest::keyClick(m_form2->Edit1, Qt::Key_Return);

        QVERIFY(!m_form2->isVisible());
        // The call is padded to the full fifteen characters, otherwise the separators after it
        // would move.
        QCOMPARE(callColumn(m_form10->ListBox1, monaco), QStringLiteral("3A2MW          "));
        QCOMPARE(m_form10->selectedIndex(), monaco);
        QCOMPARE(m_state->log.table().row(monaco + 1).call(k20m), std::string("3A2MW"));
        // An empty verification is what makes the new contact count as still to be verified, so
        // panel 3 has to grow along with panel 1 below.
        QCOMPARE(m_state->log.table().row(monaco + 1).verification(k20m), std::string());
        QCOMPARE(m_form10->bandList().band(), k20m);
        // Turns "12/15" into "13/16". Both halves grow because the entity is a current one and so
        // counts with and without the deleted ones.
        const auto plusOne = [](const QString& panel) {
            return QStringLiteral("%1/%2")
                .arg(number(panel.section(u'/', 0, 0)) + 1)
                .arg(number(panel.section(u'/', 1)) + 1);
        };
        QCOMPARE(m_form10->panelText(1), plusOne(workedBefore));
        QCOMPARE(m_form10->panelText(3), plusOne(toVerifyBefore));
        QVERIFY(m_state->log.isModified());
        QCOMPARE(m_form1->StatusPanel1->text(), QStringLiteral("Modyfikacja"));
        // The main window's score follows at once, while the list is still open.
        QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore + 1);
    });
    // Closing the list recomputes the grid, which must come to the same number and not count the
    // contact twice.
    QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore + 1);
}

void BandListWindowTest::clearingACall() {
    const int entitiesBefore = number(gridText(k20m, kEntitiesColumn));
    openFromGrid(k20m, kEntitiesColumn, [&] {
        // The sample log holds an unverified contact here. A verified one could not be opened for
        // editing, as refusedOpenings() shows.
        const int spratly = selectPrefix(QStringLiteral("1S"));
        QCOMPARE(callColumn(m_form10->ListBox1, spratly), QStringLiteral("1S6PIZ         "));
        const int workedBefore = number(m_form10->panelText(1).section(u'/', 0, 0));
        const QString verifiedBefore = m_form10->panelText(2);

        m_form10->SpeedButton2->click();
        QVERIFY(m_form2->isVisible());
        // The old call comes up selected, so the single Delete below empties the whole field.
        QCOMPARE(m_form2->Edit1->selectedText(), QStringLiteral("1S6PIZ"));
        QTest::keyClick(m_form2->Edit1, Qt::Key_Delete);
        m_form2->Button1->click();

        const QString line = m_form10->ListBox1->item(spratly)->text();
        // An emptied call becomes fifteen blanks, which keeps the line at 60 characters and its
        // last separator in place.
        QCOMPARE(line.mid(33, 15), QString(15, u' '));
        QCOMPARE(line.size(), 60);
        QCOMPARE(line.back(), u'|');
        QCOMPARE(m_state->log.table().row(spratly + 1).call(k20m), std::string());
        QCOMPARE(number(m_form10->panelText(1).section(u'/', 0, 0)), workedBefore - 1);
        // The contact had not been verified, so removing it lowers the worked count and leaves the
        // verified count as it was.
        QCOMPARE(m_form10->panelText(2), verifiedBefore);
        QVERIFY(m_state->log.isModified());
        QCOMPARE(number(gridText(k20m, kEntitiesColumn)), entitiesBefore - 1);
    });
}

void BandListWindowTest::replacingACallMarksTheLog() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int spratly = selectPrefix(QStringLiteral("1S"));
        const QString worked = m_form10->panelText(1);

        // Confirming the same call changes nothing that would need saving.
        m_form10->SpeedButton2->click();
        m_form2->Button1->click();
        // Being marked as modified depends on the call really changing and not on the dialog being
        // confirmed.
        QVERIFY(!m_state->log.isModified());

        m_form10->SpeedButton2->click();
        // Typing replaces the selected old call as a whole, so the field ends up as "1S0X" and not
        // as both calls joined.
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("1s0x"));
        m_form2->Button1->click();
        QCOMPARE(m_state->log.table().row(spratly + 1).call(k20m), std::string("1S0X"));
        // One call takes the place of another, so the number of worked entities stays the same.
        QCOMPARE(m_form10->panelText(1), worked);
        QVERIFY(m_state->log.isModified());
    });
}

void BandListWindowTest::refusedOpenings() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        // An index of -1 clears the selection the list makes when it opens. The edit command must
        // then answer with a message and not open the dialog on some line.
        m_form10->selectIndex(-1);
        m_form10->SpeedButton2->click();
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_dialogs->last().caption, kErrorCaption);
        QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Error);
        QCOMPARE(m_dialogs->last().text, QStringLiteral("Wybierz podmiot DXCC do aktualizacji!"));

        // The date in the line's last field marks the contact as verified, which is the condition
        // for the refusal below.
        const int georgia = selectPrefix(QStringLiteral("4L"));
        QCOMPARE(m_form10->ListBox1->item(georgia)->text().mid(49, 10),
                 QStringLiteral("12-03-2025"));
        // The first refusal came through the button; this one goes through the double-click, so
        // both ways in are covered.
        doubleClick(m_form10->ListBox1, georgia);
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_dialogs->last().caption, kErrorCaption);
        QCOMPARE(m_dialogs->last().text,
                 QStringLiteral("Nie można zmieniać zweryfikowanych danych!"));
        QCOMPARE(m_state->log.table().row(georgia + 1).call(k20m), std::string("4L7PRV"));
    });
}

void BandListWindowTest::escapeInTheEntryDialogChangesNothing() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int spratly = selectPrefix(QStringLiteral("1S"));
        const QString line = m_form10->ListBox1->item(spratly)->text();
        const QString worked = m_form10->panelText(1);
        m_form10->SpeedButton2->click();
        // The field is already empty when Escape is pressed, so a dialog that wrote its field on
        // closing would wipe the call in the log.
        QTest::keyClick(m_form2->Edit1, Qt::Key_Delete);
        QTest::keyClick(m_form2->Edit1, Qt::Key_Escape);
        QVERIFY(!m_form2->isVisible());
        QCOMPARE(m_form10->ListBox1->item(spratly)->text(), line);
        QCOMPARE(m_form10->panelText(1), worked);
        QCOMPARE(m_state->log.table().row(spratly + 1).call(k20m), std::string("1S6PIZ"));
        QVERIFY(!m_state->log.isModified());
    });
}

void BandListWindowTest::anotherLineMovesTheShownDialog() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int monaco = selectPrefix(QStringLiteral("3A"));
        m_form10->SpeedButton2->click();
        QVERIFY(m_form2->isVisible());
        const int spratly = selectPrefix(QStringLiteral("1S"));
        // The dialog is still open for the earlier line. The double-click must move it to the new
        // line instead of being ignored.
        doubleClick(m_form10->ListBox1, spratly);
        QCOMPARE(m_form10->bandList().edit()->editIndex, spratly);
        QCOMPARE(m_form2->Label3->text(), QStringLiteral("1S   "));

        // What is selected meanwhile does not matter: the dialog writes to its own line.
        m_form10->selectIndex(monaco);
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("1S1A"));
        m_form2->Button1->click();
        QCOMPARE(m_state->log.table().row(spratly + 1).call(k20m), std::string("1S1A"));
        QCOMPARE(m_state->log.table().row(monaco + 1).call(k20m), std::string());
        // Confirming also brings the selection back to the line that was edited.
        QCOMPARE(m_form10->selectedIndex(), spratly);
    });
}

void BandListWindowTest::escapeClosesAndTheGridIsRecomputed() {
    const QString before = gridText(k20m, kEntitiesColumn);
    QString afterEscape;
    openFromGrid(k20m, kEntitiesColumn, [&] {
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3"));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3"));
        // A change of the log while the list is open: the list shows it at once, on the same
        // line, and the grid once the list closes.
        const int selected = m_form10->selectedIndex();
        setLogCells(m_state->log, [](LogTable& table) { table.row(1).call(k20m) = "1A0KM"; });
        QVERIFY(m_form10->ListBox1->item(0)->text().contains(QStringLiteral("1A0KM")));
        QCOMPARE(m_form10->selectedIndex(), selected);
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3"));
        QTest::keyClick(m_form10->ListBox1, Qt::Key_Escape);
        QVERIFY(!m_form10->isVisible());
        // Read inside the scenario, right after Escape. This shows that closing the list
        // recomputes the grid by itself, before the opening click has returned.
        afterEscape = gridText(k20m, kEntitiesColumn);
    });
    QCOMPARE(number(afterEscape), number(before) + 1);
    QVERIFY(m_form10->bandList().typedPrefix().empty());
    QVERIFY(m_form10->Label3->text().isEmpty());
    QCOMPARE(m_form10->Label1->text(), kPrefixPrompt);
    QVERIFY(m_form1->scoreView->StringGrid1->selectedItems().isEmpty());

    // The other ways of closing recompute as well.
    const std::function<void()> closers[] = {
        [this] { m_form10->SpeedButton5->click(); },
        [this] { m_form10->Powrot1->trigger(); },
        [this] { m_form10->close(); },
    };
    // Numbers the rounds. Rounds 0, 1 and 2 put X0, X1 and X2 into rows 3, 4 and 5, so each round
    // adds one entity that was not worked before.
    int call = 0;
    for (const auto& closeList : closers) {
        QString shown;
        openFromGrid(k20m, kEntitiesColumn, [&] {
            setLogCells(m_state->log, [&](LogTable& table) {
                table.row(3 + call).call(k20m) = "X" + std::to_string(call);
            });
            closeList();
            shown = gridText(k20m, kEntitiesColumn);
        });
        ++call;
        // The 1 stands for 1A0KM from the first part, and call has already been raised. The first
        // round thus expects before + 2, the last one before + 4.
        QCOMPARE(number(shown), number(before) + 1 + call);
    }
}

void BandListWindowTest::prefixSearchAndDeletedEntities() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        QListWidget* list = m_form10->ListBox1;
        QTest::keyClicks(list, QStringLiteral("zzz"));
        // No prefix reaches as far as "ZZZ", so the search stops on the last line instead of
        // leaving the selection where it was.
        QCOMPARE(m_form10->selectedIndex(), list->count() - 1);
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("ZZZ"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        // The fifth character still searches, then the prefix starts afresh.
        QTest::keyClicks(list, QStringLiteral("ab"));
        // Three letters from above and these two make five. The fifth completes the search and
        // empties the prefix, and the label and prompt return to their first state.
        QVERIFY(m_form10->bandList().typedPrefix().empty());
        QVERIFY(m_form10->Label3->text().isEmpty());
        QCOMPARE(m_form10->Label1->text(), kPrefixPrompt);

        QTest::keyClicks(list, QStringLiteral("3d"));
        const int found = m_form10->selectedIndex();
        QCOMPARE(list->item(found)->text().mid(2, 2), QStringLiteral("3D"));
        // The line before sorts lower, so the search landed on the first of the lines beginning
        // with 3D and not on just any of them.
        QVERIFY(list->item(found - 1)->text().mid(2, 2) < QStringLiteral("3D"));
        // The found line shows with lines after it.
        const QRect shownArea = list->viewport()->rect();
        QVERIFY(shownArea.contains(list->visualItemRect(list->item(found))));
        QVERIFY(shownArea.contains(list->visualItemRect(list->item(found + 5))));

        QTest::keyClicks(list, QStringLiteral("g"));
        QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
        const int deleted = m_form10->selectedIndex();
        QVERIFY(list->item(deleted)->text().startsWith(u'D'));
        // The line before is not a deleted entity, so Ctrl+D went to the first of them.
        QVERIFY(!list->item(deleted - 1)->text().startsWith(u'D'));
        QCOMPARE(m_form10->Label3->text(), QStringLiteral("3DG"));
        QCOMPARE(m_form10->Label1->text(), kNextPrompt);
        // The label still shows "3DG" although the prefix itself is already empty: the next
        // character typed begins a new search.
        QVERIFY(m_form10->bandList().typedPrefix().empty());
    });

    // The zone list has no prefix search: typed characters leave the prompt alone.
    openFromGrid(k80m, kZonesColumn, [&] {
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3"));
        QVERIFY(m_form10->bandList().typedPrefix().empty());
        QVERIFY(m_form10->Label1->text().isEmpty());
    });
}

void BandListWindowTest::nameSearchWalksToTheEnd() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        // The expected lines are gathered from the shown names without regard to case, so the test
        // does not depend on fixed positions in the sample. More than three are required, so that
        // there is a real walk to follow.
        QVector<int> expected;
        for (int row = 0; row < m_form10->ListBox1->count(); ++row)
            if (m_form10->ListBox1->item(row)->text().mid(8, 25).contains(QStringLiteral("island"),
                                                                          Qt::CaseInsensitive))
                expected << row;
        QVERIFY(expected.size() > 3);

        m_form10->SpeedButton4->click();
        QVERIFY(m_form8->isVisible());
        // The dialog is placed relative to the outer frame of the list window, title bar included.
        QCOMPARE(m_form8->pos(), m_form10->frameGeometry().topLeft() + QPoint(276, 15));
        QTest::keyClicks(m_form8->Edit1, QStringLiteral("ISland"));

        QVector<int> found;
        m_dialogs->clearShown();
        // Ends as soon as a message is shown. The bound allows for one step more than the matches
        // plus the closing one, so a search that never finishes fails the test instead of looping
        // forever.
        for (int step = 0; step <= expected.size() + 1 && m_dialogs->shown().empty(); ++step) {
            m_form8->Button1->click();
            found << m_form10->selectedIndex();
        }
        // The last match is not on the last line, so one more step reaches the end.
        QCOMPARE(found.mid(0, expected.size()), expected);
        // The step that shows the message also adds an entry. With four matches, for example,
        // found holds five positions, and only the first four are compared with the expected ones.
        QCOMPARE(found.size(), expected.size() + 1);
        QCOMPARE(m_dialogs->last().text, kSearchFinished);
        QCOMPARE(m_dialogs->last().caption, kInformationCaption);
        QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Information);

        // Then the walk starts again at the top; Enter in the field does the same step.
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3d"));
        QCOMPARE(m_form10->bandList().typedPrefix(), std::string("3D"));
        QTest::keyClick(m_form8->Edit1, Qt::Key_Return);
        // Typing "3d" has moved the selection, yet the walk resumes at the first match: it does
        // not start from the selected line here. The step also drops the typed prefix.
        QCOMPARE(m_form10->selectedIndex(), expected.front());
        QVERIFY(m_form10->bandList().typedPrefix().empty());
    });
}

void BandListWindowTest::nameSearchFindingNothing() {
    openFromGrid(k80m, kZonesColumn, [&] {
        m_form10->Szukanie1->trigger();
        QVERIFY(m_form8->isVisible());
        m_form8->Edit1->setText(QStringLiteral("no such name"));
        m_form8->Button1->click();
        QCOMPARE(m_dialogs->last().text, kNothingFound);
        // A search without a match leaves the selection where it was, here on the first line.
        QCOMPARE(m_form10->selectedIndex(), 0);

        // In the zone list the prefixes are searched: a prefix finds its zone.
        m_form8->Edit1->setText(QStringLiteral("vk"));
        m_form8->Button1->click();
        const int zone = m_form10->selectedIndex();
        QVERIFY(zone >= 0);
        QVERIFY(m_form10->ListBox1->item(zone)->text().mid(8, 24).contains(QStringLiteral("VK")));

        m_dialogs->clearShown();
        m_form8->Edit1->clear();
        m_form8->Button1->click();
        // An empty search text is ignored: no message appears and the selection stays on the zone
        // found before.
        QVERIFY(m_dialogs->shown().empty());
        QCOMPARE(m_form10->selectedIndex(), zone);

        QTest::keyClick(m_form8->Edit1, Qt::Key_Escape);
        // Escape closes the search dialog alone; the list beneath it stays open.
        QVERIFY(!m_form8->isVisible());
        QVERIFY(m_form10->isVisible());
    });
}

void BandListWindowTest::dialogsCloseWithTheBandList() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        selectPrefix(QStringLiteral("3A"));
        m_form10->SpeedButton2->click();
        m_form10->SpeedButton4->click();
        // The scenario ends with both dialogs open, and openFromGrid() then closes the list. The
        // checks after it see whether the dialogs went with it.
        QVERIFY(m_form2->isVisible() && m_form8->isVisible());
    });
    QVERIFY(!m_form2->isVisible());
    QVERIFY(!m_form8->isVisible());
    // The entry dialog closed this way must not write its field to the log.
    QVERIFY(!m_state->log.isModified());
}

void BandListWindowTest::statusBarHints() {
    // The tool strip's word plate ends before the prompt beside it.
    QVERIFY(m_form10->SpeedButton5->geometry().right() < m_form10->Label1->x());
    openFromGrid(k20m, kEntitiesColumn, [&] {
        BandListStatusBar* bar = m_form10->StatusBar1;
        // Sends a mouse move at the given x without moving the real pointer, and returns the
        // tooltip the bar has set in answer to it. The fixed positions used below suit the panels'
        // normal widths.
        const auto moveTo = [bar](int x) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), bar->mapToGlobal(QPointF(x, 5)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            return bar->toolTip();
        };
        QVERIFY(moveTo(10).startsWith(QStringLiteral("Liczba wszystkich podmiotów/")));
        QCOMPARE(moveTo(50), moveTo(10));
        QVERIFY(moveTo(75).startsWith(QStringLiteral("Liczba zweryfikowanych podmiotów/")));
        QVERIFY(moveTo(120).startsWith(QStringLiteral("Liczba podmiotów do weryfikacji/")));
        QVERIFY(moveTo(150).startsWith(QStringLiteral("Liczba podmiotów do weryfikacji/")));
        // To the right of the third counter there is nothing to explain, so the hint of the panel
        // left behind has to be cleared.
        QVERIFY(moveTo(200).isEmpty());
        // In Polish throughout.
        for (const int x : {10, 75, 120})
            QVERIFY(moveTo(x).endsWith(QStringLiteral("łącznie ze skreślonymi")));
    });
}

void BandListWindowTest::fontCommandAndSettings() {
    // The settings' "Fixedsys" does not exist here: a fixed-pitch font stands in for it.
    const QFontInfo shown(m_form10->ListBox1->font());
    QVERIFY(shown.fixedPitch());
    QCOMPARE(m_form10->size(), QSize(560, 420));

    m_dialogs->answerCancel();
    m_form10->SpeedButton3->click();
    QCOMPARE(m_dialogs->last().kind, QStringLiteral("font"));
    QCOMPARE(m_dialogs->last().text, m_form10->ListBox1->font().family());
    Settings kept;
    m_form10->storeSettings(kept);
    QCOMPARE(kept.fontName, std::string("Fixedsys"));

    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 12);
    chosen.setItalic(true);
    m_dialogs->answerFont(chosen);
    m_form10->SpeedButton3->click();
    QCOMPARE(m_form10->ListBox1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // storeSettings() has to read the window's size at the time of the call, not the size it was
    // opened with.
    m_form10->resize(600, 300);

    Settings written;
    m_form10->storeSettings(written);
    QCOMPARE(written.fontName, std::string("DejaVu Sans Mono"));
    QCOMPARE(written.fontSize, 12);
    QCOMPARE(written.fontStyle, std::string("italic"));
    QCOMPARE(written.windowWidth, 600);
    QCOMPARE(written.windowHeight, 300);

    // A window made from those settings takes them back.
    m_state->settings = written;
    // The constructor reads font and size from the state, so a second window is enough to prove
    // the round trip without restarting anything.
    TForm10 again(*m_state, *m_dialogs, nullptr);
    QCOMPARE(again.ListBox1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(again.ListBox1->font().italic());
    QCOMPARE(again.size(), QSize(600, 300));

    // Too small a window is raised to its least size.
    m_state->settings.windowWidth = 0;
    m_state->settings.windowHeight = 0;
    TForm10 small(*m_state, *m_dialogs, nullptr);
    // Zero in the settings does not give a window of no size: each dimension is raised on its own,
    // to 425 and 260.
    QCOMPARE(small.size(), QSize(425, 260));

    // Only exactly bold or exactly italic has a style text: bold italic is written empty.
    for (const auto& [bold, italic, style] :
         {std::tuple{true, false, "bold"}, std::tuple{true, true, ""}}) {
        QFont styled(QStringLiteral("DejaVu Sans Mono"), 12);
        styled.setBold(bold);
        styled.setItalic(italic);
        m_dialogs->answerFont(styled);
        m_form10->SpeedButton3->click();
        Settings stored;
        m_form10->storeSettings(stored);
        // Bold alone gives "bold", while bold with italic gives an empty text, although the list
        // itself was handed both styles.
        QCOMPARE(stored.fontStyle, std::string(style));
    }
}

void BandListWindowTest::plainOkInTheFontDialogKeepsTheFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");
    // A Windows font missing here, and fonts whose regular style has another name ("Book").
    QTest::newRow("Fixedsys, as stored by default") << "Fixedsys" << 0 << "";
    // This family and the next come with real styles, so for these rows the comparison covers the
    // style name, and for the last two also a style text that has to survive.
    QTest::newRow("DejaVu Sans Mono") << "DejaVu Sans Mono" << 10 << "";
    QTest::newRow("DejaVu Sans Mono italic") << "DejaVu Sans Mono" << 12 << "italic";
    QTest::newRow("Liberation Mono bold") << "Liberation Mono" << 9 << "bold";
}

void BandListWindowTest::plainOkInTheFontDialogKeepsTheFont() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, style);
    m_state->settings.fontName = toCp1250(name);
    m_state->settings.fontSize = size;
    m_state->settings.fontStyle = style.toStdString();
    // The real font dialog, answered with a plain OK.
    QtDialogs dialogs;
    // A window of its own, since m_form10 was built in init() and took its font from the earlier
    // settings.
    TForm10 form(*m_state, dialogs, m_form1.get());
    const QFontInfo before(form.ListBox1->font());
    if (name == QLatin1String("Fixedsys")) {
        // The desktop's fixed-width font stands in for it, where the font dialog, which offers
        // fixed-pitch fonts only, can offer it; otherwise a fixed-pitch family it does offer
        // (a desktop font counted as proportional, as Noto Sans Mono with its few wide signs).
        const QString desktop =
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        if (QFontDatabase::isFixedPitch(desktop))
            QCOMPARE(before.family(), desktop);
        else
            QVERIFY2(QFontDatabase::isFixedPitch(before.family()), qPrintable(before.family()));
        QVERIFY(before.fixedPitch());
    }
    // Stays empty if the active modal window was not a font dialog, so the check after the click
    // tells that case from a wrong font.
    std::optional<QFont> opened;
    // Queued ahead of the click for the same reason as in openFromGrid(): the font dialog blocks,
    // and only its own event loop can run this.
    QTimer::singleShot(0, &form, [&] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->currentFont();
            dialog->accept();
        }
    });
    form.SpeedButton3->click();
    QVERIFY(opened);
    // It opened on the font the list shows.
    QCOMPARE(QFontInfo(*opened).family(), before.family());
    // Both sides go through QFontInfo, so that fonts are compared as resolved. For a missing font
    // the requested name would say nothing about what the dialog offered.
    QCOMPARE(QFontInfo(*opened).styleName(), before.styleName());
    QCOMPARE(opened->pointSize(), before.pointSize());

    const QFontInfo after(form.ListBox1->font());
    QCOMPARE(after.family(), before.family());
    QCOMPARE(after.styleName(), before.styleName());
    QCOMPARE(after.bold(), before.bold());
    QCOMPARE(after.italic(), before.italic());
    QCOMPARE(after.pointSize(), before.pointSize());
    Settings stored;
    form.storeSettings(stored);
    QCOMPARE(QString::fromStdString(stored.fontName), name);
    QCOMPARE(QString::fromStdString(stored.fontStyle), style);
}

void BandListWindowTest::printCommandsRequestTheirPrintout() {
    // The same window whoever listens: the commands are there from the start.
    QVERIFY(m_form10->SpeedButton1->isEnabled());
    QVERIFY(m_form10->printAction(TForm10::PrintCommand::ToVerifySimple)->isEnabled());

    std::vector<TForm10::PrintCommand> run;
    // The receiver lives in the same thread, so each click fills the vector before it returns and
    // no waiting is needed below. Connecting also shows that a listener can be added later without
    // the commands having changed.
    connect(m_form10.get(), &TForm10::printRequested, this,
            [&](TForm10::PrintCommand command) { run.push_back(command); });
    m_form10->SpeedButton1->click();
    m_form10->Listapodmiotwdoweryfikacji2->trigger();
    QCOMPARE(run.size(), size_t(2));
    QVERIFY(run[0] == TForm10::PrintCommand::CompleteNormal);
    QVERIFY(run[1] == TForm10::PrintCommand::ToVerifySimple);
}

// How the cursor gets into the call field before the typing starts. It matters because a call that
// is already there comes up selected, and these ways differ in whether that selection is still
// there when the first key arrives.
enum class FieldReach { AsOpened, ClickAtTheEnd, EndKey, HomeKey };

void BandListWindowTest::callFieldTakesTypingHoweverReached_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<FieldReach>("reach");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty, as opened") << "3A" << FieldReach::AsOpened << "3a2mw"
                                      << "3A2MW";
    QTest::newRow("empty, clicked") << "3A" << FieldReach::ClickAtTheEnd << "3a2mw"
                                    << "3A2MW";
    QTest::newRow("empty, End") << "3A" << FieldReach::EndKey << "3a2mw"
                                << "3A2MW";
    // The click drops the selection, so "/p" is added to 1S6PIZ. Typed right after opening, it
    // would replace the call.
    QTest::newRow("call, clicked") << "1S" << FieldReach::ClickAtTheEnd << "/p"
                                   << "1S6PIZ/P";
    QTest::newRow("call, End") << "1S" << FieldReach::EndKey << "/p"
                               << "1S6PIZ/P";
    // Home drops the selection as well and leaves the cursor at the front, so the letter lands
    // before the call.
    QTest::newRow("call, Home") << "1S" << FieldReach::HomeKey << "x"
                                << "X1S6PIZ";
    // Only A-Z, 0-9 and "/" belong in a call: national letters, blanks and ";" are refused.
    QTest::newRow("national letters")
        << "3A" << FieldReach::AsOpened << QStringLiteral("sp2łódź") << "SP2D";
    // Each refused character is skipped by itself and the typing goes on: from "3a 2;m-w." the
    // blank, the semicolon, the hyphen and the full stop fall out and 3A2MW remains.
    QTest::newRow("blanks and separators") << "3A" << FieldReach::AsOpened << "3a 2;m-w."
                                           << "3A2MW";
}

void BandListWindowTest::callFieldTakesTypingHoweverReached() {
    QFETCH(QString, prefix);
    QFETCH(FieldReach, reach);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    openFromGrid(k20m, kEntitiesColumn, [&] {
        const int row = selectPrefix(prefix);
        m_form10->SpeedButton2->click();
        QLineEdit* field = m_form2->Edit1;
        switch (reach) {
        case FieldReach::AsOpened:
            break;
        case FieldReach::ClickAtTheEnd:
            // Four pixels from the right edge is past the end of the short calls used here, so the
            // cursor lands after the last character.
            QTest::mouseClick(field, Qt::LeftButton, {},
                              QPoint(field->width() - 4, field->height() / 2));
            break;
        case FieldReach::EndKey:
            QTest::keyClick(field, Qt::Key_End);
            break;
        case FieldReach::HomeKey:
            QTest::keyClick(field, Qt::Key_Home);
            break;
        }
        // As a keyboard delivers them, national letters included.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The characters were sent as event text with an unknown key code, so the field has to
        // judge the text itself. The same value is then expected in the log and, padded to
        // fifteen, in the list line.
        QCOMPARE(field->text(), shown);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(m_state->log.table().row(row + 1).call(k20m)), shown);
        QCOMPARE(callColumn(m_form10->ListBox1, row), shown.leftJustified(15));
    });
}

void BandListWindowTest::countersFitTheirPanels() {
    openFromGrid(k20m, kEntitiesColumn, [&] {
        // Sets large three-digit counts directly, so the widest texts can be tried without filling
        // the log with that many contacts.
        BandListCounters counters;
        counters.workedCount = 340;
        counters.workedCountAll = 395;
        counters.verifiedCount = 188;
        counters.verifiedCountAll = 201;
        m_form10->bandList().setCounters(counters);
        QCOMPARE(m_form10->panelText(1), QStringLiteral("340/395"));
        // Even a font far larger than the design's must not cut the counters.
        QFont large = m_form10->StatusBar1->font();
        large.setPixelSize(24);
        m_form10->StatusBar1->setFont(large);
        // Setting the counters again after the font change gives the bar the occasion to measure
        // the texts in the new font; processEvents() then lets the layout settle before widths are
        // read.
        m_form10->bandList().setCounters(counters);
        QApplication::processEvents();
        for (const int panel : {1, 3}) {
            const QLabel* label = m_form10->StatusBar1->panel(panel);
            QVERIFY2(label->contentsRect().width() >=
                         label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
        }
        // Proves that the panel really had to grow. If the text still fitted the design's width,
        // the loop above would have shown nothing.
        QVERIFY(m_form10->StatusBar1->panel(1)->width() > kCounterPanelWidth);

        // The hints still name the panel under the mouse, however wide it has grown.
        BandListStatusBar* bar = m_form10->StatusBar1;
        const auto hintOver = [bar](int panel) {
            // Takes the middle of the panel as it is laid out now. The fixed positions of
            // statusBarHints() would point at other panels once the bar has grown.
            const QPointF at(bar->panel(panel)->geometry().center().x() + 0.0, 5.0);
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            return bar->toolTip();
        };
        QVERIFY(hintOver(1).startsWith(QStringLiteral("Liczba wszystkich podmiotów/")));
        QVERIFY(hintOver(2).startsWith(QStringLiteral("Liczba zweryfikowanych podmiotów/")));
        QVERIFY(hintOver(3).startsWith(QStringLiteral("Liczba podmiotów do weryfikacji/")));
        QVERIFY(hintOver(4).isEmpty());
    });
}

void BandListWindowTest::searchKeepsTheFocusAfterItsMessages_data() {
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("typedOn"); // the field after typing "x"
    // After a message that nothing was found the text stays unselected with the cursor at its end,
    // so the typed letter is added to it.
    QTest::newRow("not found") << QStringLiteral("no such name") << kNothingFound
                               << QStringLiteral("no such namex");
    // A finished search selects its text: typing starts a new one.
    QTest::newRow("finished") << QStringLiteral("Monaco") << kSearchFinished << QStringLiteral("x");
}

void BandListWindowTest::searchKeepsTheFocusAfterItsMessages() {
    QFETCH(QString, searched);
    QFETCH(QString, message);
    QFETCH(QString, typedOn);
    // Both dialogs are tool windows of the band list, kept above it.
    QCOMPARE(m_form2->windowType(), Qt::Tool);
    QCOMPARE(m_form8->windowType(), Qt::Tool);
    // Being children of the list window also ties their lifetime to it, which is why cleanup()
    // destroys the dialogs first.
    QCOMPARE(m_form8->parentWidget(), m_form10.get());
    QCOMPARE(m_form2->parentWidget(), m_form10.get());

    openFromGrid(k20m, kEntitiesColumn, [&] {
        m_form10->SpeedButton4->click();
        QTest::keyClicks(m_form8->Edit1, searched);
        m_dialogs->clearShown();
        // "no such name" brings its message on the first step. "Monaco" is found first and needs a
        // further step to reach the end, so up to three steps are allowed.
        for (int step = 0; step < 3 && m_dialogs->shown().empty(); ++step) {
            // As a message box closing would: the list window comes to the front.
            m_form10->activateWindow();
            // The key below goes to the field whatever has the focus, so the search runs although
            // the list holds the focus. Its message must then bring the focus back to the search
            // dialog.
            m_form10->ListBox1->setFocus();
            QTest::keyClick(m_form8->Edit1, Qt::Key_Return);
        }
        QCOMPARE(m_dialogs->last().text, message);
        // Activating a window takes effect only through the event loop, so the check is repeated
        // for a while instead of being made once.
        QTRY_COMPARE(QApplication::activeWindow(), m_form8.get());
        QTRY_COMPARE(QApplication::focusWidget(), m_form8->Edit1);

        // The next keys go to the search, never to the list, where Enter would open the
        // entry dialog on a line the user did not choose.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(m_form8->Edit1->text(), typedOn);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // After Backspace the field is "no such name" again or, in the finished case, empty. In
        // both cases Enter must stay with the search and not open the entry dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!m_form2->isVisible());
        QVERIFY(m_form10->bandList().typedPrefix().empty());
    });
}

void BandListWindowTest::savedSizeIsClampedToTheScreen() {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    m_state->settings.windowWidth = available.width() * 2;
    m_state->settings.windowHeight = available.height() * 2;
    // Built directly with the oversized settings, and checked once before it is shown and again
    // with its frame, which the window system adds on showing.
    TForm10 large(*m_state, *m_dialogs, nullptr);
    QVERIFY(large.width() <= available.width());
    QVERIFY(large.height() <= available.height());
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    // The frame is wider than the window's own area, so the width is compared again now that the
    // frame is known.
    QVERIFY(available.width() >= large.frameGeometry().width());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
        large.mapToGlobal(large.StatusBar1->geometry().bottomLeft())));

    // A size that fits is kept.
    m_state->settings.windowWidth = 500;
    m_state->settings.windowHeight = 300;
    TForm10 fitting(*m_state, *m_dialogs, nullptr);
    // The limit may only cut what is too large; 500 by 300 lies between the least size and the
    // screen.
    QCOMPARE(fitting.size(), QSize(500, 300));
}

void BandListWindowTest::f1OpensTheMatchingHelpSection_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("heading");
    QTest::newRow("band list") << "Form10" << QStringLiteral("3. Lista pasma");
    QTest::newRow("entry dialog") << "Form2" << QStringLiteral("4. Wprowadzanie znaku");
    QTest::newRow("search dialog") << "Form8" << QStringLiteral("5. Szukanie podmiotu");
}

void BandListWindowTest::f1OpensTheMatchingHelpSection() {
    QFETCH(QString, window);
    QFETCH(QString, heading);
    // Init() does not provide the help file, and F1 looks for it in the program's directory, which
    // is the temporary one here. A failed copy ends the test before any window opens.
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.html"),
                        m_dir->filePath(QStringLiteral("quorvel.html"))));
    openFromGrid(k20m, kEntitiesColumn, [&] {
        selectPrefix(QStringLiteral("3A"));
        // Both dialogs are opened in every row, so F1 has to choose the section by the active
        // window and not by which dialogs happen to be open.
        m_form10->SpeedButton2->click();
        m_form10->SpeedButton4->click();
        QWidget* target = m_form10.get();
        if (window == QLatin1String("Form2"))
            target = m_form2.get();
        else if (window == QLatin1String("Form8"))
            target = m_form8.get();
        target->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), target);
        // Falls back to the window itself when no widget has the focus, since sending a key to a
        // null widget would not test anything.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target,
                        Qt::Key_F1);
        // Only direct children count: both dialogs are children of the band list, so a deeper
        // search from there could return a viewer that belongs to one of them.
        auto* viewer = target->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QTextBrowser* browser = viewer->browser();
        const QTextCursor found = browser->document()->find(heading);
        QVERIFY(!found.isNull());
        // The heading being in the document is not enough, it has to be scrolled into view. That
        // may happen after the viewer is shown, hence the repeated check.
        QTRY_VERIFY(browser->viewport()->rect().contains(browser->cursorRect(found).center()));
    });
    // last() is asked only when something was shown. A message here would mean the help could not
    // be opened.
    QVERIFY(m_dialogs->shown().empty() || m_dialogs->last().kind != QStringLiteral("message"));
}

// A user who never touches the mouse: the grid, a band list, a call, a search, save, quit.
void BandListWindowTest::keyboardOnlyRound() {
    TextGrid* grid = m_form1->scoreView->StringGrid1;
    m_form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));
    QTRY_VERIFY(grid->hasFocus());
    // The starting cell matters: the arrow keys further down count from row 1 and column 1.
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 1);

    bool ran = false;
    // Kept apart from the timer's lambda, so a failing check leaves only this part and the list is
    // still closed afterwards.
    const auto inTheList = [&] {
        QCOMPARE(m_form10->windowTitle(),
                 QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m"));
        QTest::keyClicks(m_form10->ListBox1, QStringLiteral("3a"));
        QTest::keyClick(m_form10->ListBox1, Qt::Key_Return);
        QVERIFY(m_form2->isVisible());
        QTest::keyClicks(m_form2->Edit1, QStringLiteral("3a2mw"));
        QTest::keyClick(m_form2->Edit1, Qt::Key_Return);
        QVERIFY(!m_form2->isVisible());
        // Szu&kanie through its mnemonic, then Esc back to the list and Esc to close it.
        m_form10->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_form10.get());
        QTest::keyClick(m_form10->ListBox1, Qt::Key_K, Qt::AltModifier);
        QVERIFY(m_form8->isVisible());
        QTest::keyClick(m_form8->Edit1, Qt::Key_Escape);
        QTest::keyClick(m_form10->ListBox1, Qt::Key_Escape);
    };
    // The same scheme as openFromGrid(), written out here because that helper opens the list with
    // a mouse click.
    QTimer::singleShot(0, m_form10.get(), [&] {
        ran = m_form10->isVisible();
        inTheList();
        if (m_form10->isVisible())
            m_form10->close();
    });
    // Two cells right (20m is two rows down) reach the entities of 20m.
    for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(grid, key);
    // From row 1, column 1 the keys above lead to row 3, column 3, which are k20m and
    // kEntitiesColumn. Space then blocks until the list has closed, so ran is already set on the
    // next line.
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(ran);
    QVERIFY(!m_form10->isVisible());
    QVERIFY(m_state->log.isModified());
    QVERIFY(m_form1->windowTitle().startsWith(u'*'));

    m_form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_form1.get());
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    // Saving has to clear the modified mark, as the end of the program below is expected to come
    // without a question.
    QVERIFY(!m_state->log.isModified());
    QCOMPARE(m_form1->windowTitle(), QStringLiteral("sample.csv – Quorvel"));

    bool ended = false;
    connect(m_form1.get(), &TForm1::endRequested, this, [&] { ended = true; });
    QTest::keyClick(grid, Qt::Key_Q, Qt::ControlModifier);
    // The test only records the signal, so the program's end can be observed without ending the
    // test run.
    QVERIFY(ended);
    // No message or question may have appeared during the whole round, including the save and the
    // quit.
    QVERIFY(m_dialogs->shown().empty());
}

void BandListWindowTest::ctrlQEndsTheProgramFromTheBandListWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("band list") << "Form10" << false;
    QTest::newRow("entry dialog") << "Form2" << false;
    QTest::newRow("search dialog") << "Form8" << false;
    // The main window's end-of-program check asks first; Cancel keeps everything open.
    QTest::newRow("entry dialog, unsaved, cancelled") << "Form2" << true;
}

void BandListWindowTest::ctrlQEndsTheProgramFromTheBandListWindows() {
    QFETCH(QString, window);
    QFETCH(bool, unsaved);
    bool ended = false;
    // Connected before the list opens, since Ctrl+Q is pressed while openFromGrid() is still
    // running.
    connect(m_form1.get(), &TForm1::endRequested, this, [&] { ended = true; });
    openFromGrid(k20m, kEntitiesColumn, [&] {
        // The callback changes no cell; the mark alone makes the log count as modified, which is
        // enough to bring up the question.
        if (unsaved)
            setLogCells(
                m_state->log, [](LogTable&) {}, Mark::Modified);
        m_form10->SpeedButton2->click();
        m_form10->SpeedButton4->click();
        QWidget* target = m_form10.get();
        if (window == QLatin1String("Form2"))
            target = m_form2.get();
        else if (window == QLatin1String("Form8"))
            target = m_form8.get();
        target->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), target);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        // With unsaved changes the question is cancelled and nothing ends; without them the signal
        // comes at once, with no question asked.
        QCOMPARE(ended, !unsaved);
        // The main window is gone exactly when the program was ended.
        QCOMPARE(m_form1->isVisible(), unsaved);
        // Holds in both cases: even when the program ends, the list window is still visible at
        // this moment, and openFromGrid() closes it afterwards.
        QVERIFY(m_form10->isVisible());
    });
    if (unsaved) {
        // Exactly one question, so the check does not run a second time when the list closes.
        QCOMPARE(m_dialogs->shown().size(), size_t(1));
        QCOMPARE(m_dialogs->last().kind, QStringLiteral("ask"));
        QCOMPARE(m_dialogs->last().caption, QStringLiteral("Ostrzeżenie"));
    } else {
        QVERIFY(m_dialogs->shown().empty());
    }
}

// Every command of both menu bars can be reached with Alt, and no two in one menu share
// a letter (the second would never be reached).
void BandListWindowTest::everyMenuHasItsOwnMnemonic() {
    // Held in a std::function because the lambda calls itself for submenus, which a lambda in an
    // auto variable could not do by name. The variable is captured by reference and is filled by
    // the time the first call is made.
    const std::function<void(const QList<QAction*>&, const QString&)> check =
        [&](const QList<QAction*>& actions, const QString& where) {
            // A new set for each menu: a letter may come back in a submenu, because only the
            // entries shown together compete for it.
            QSet<QChar> letters;
            for (const QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype amp = text.indexOf(u'&');
                // Fails when there is no ampersand or when it is the last character, and so
                // protects the access to the next character below.
                QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(where + u'/' + text));
                // "Szu&kanie" gives k, the letter keyboardOnlyRound() presses with Alt. Lower case
                // makes "&K" and "&k" count as the same key.
                const QChar letter = text.at(amp + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(where + u'/' + text));
                letters.insert(letter);
                if (action->menu())
                    check(action->menu()->actions(), where + u'/' + text);
            }
        };
    check(m_form1->menuBar()->actions(), QStringLiteral("main"));
    check(m_form10->MainMenu1->actions(), QStringLiteral("band list"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BandListWindowTest)
#include "BandListWindowTest.moc"
