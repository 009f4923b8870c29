// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/ProgramInfo.h"
#include "core/ScoreTexts.h"
#include "core/Settings.h"
#include "forms/desktop/HelpViewer.h"
#include "forms/desktop/RecentLogs.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"
#include "forms/Unit1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using Answer = UserDialogs::Answer;

// Shown in the first status panel and also returned by AppState::modifiedMark(), so the tests
// compare both with this one text.
const QString kModified = QStringLiteral("Modyfikacja");
const QString kSaveQuestion = QStringLiteral("Dotychczasowe dane nie zostały zapisane!\nZapisać?");
const QString kReplaceQuestion = QStringLiteral("Plik znak istnieje. Czy zastąpić ten plik?");
// The text colour of the checked filter button; the others must have a different one.
const QColor kPurple(0x80, 0x00, 0x80);

// A log with, on 20m, two verified entities, one waiting entity and one verified zone.
LogTable smallLog() {
    // Built without the template, so the rows have no labels. Verified contacts count 15 points
    // for a zone and 1 for an entity, which makes 15 + 1 + 1 = 17 for this log.
    LogTable table;
    table.row(1).call(3) = "DL1AA";
    table.row(1).verification(3) = "Y";
    table.row(2).call(3) = "F5BB";
    table.row(2).verification(3) = "Y";
    // No verification is set here, which makes this the one waiting entity: the unverified filter
    // counts it and the verified filter does not.
    table.row(3).call(3) = "G3CC";
    table.row(LogTable::zoneRowNumber(14)).call(3) = "OH2DD";
    table.row(LogTable::zoneRowNumber(14)).verification(3) = "Y";
    return table;
}

// The filter is stored as a plain number, so a test can also write 0, which no button stands for.
QByteArray settingsBytes(const QString& logName, int filter) {
    Settings settings;
    settings.logFileName = logName;
    settings.scoreFilter = filter;
    return QByteArray::fromStdString(formatSettings(settings));
}

// Lists the kinds of the dialogs in the order they appeared. Comparing the whole list fixes the
// order and also catches a dialog too many.
QStringList shownKinds(const ScriptedDialogs& dialogs) {
    QStringList kinds;
    for (const ScriptedDialogs::Shown& shown : dialogs.shown())
        kinds << shown.kind;
    return kinds;
}

// The point is in the coordinates of the grid's viewport, so the clicks must be sent to viewport()
// and not to the grid itself. The cell needs an item, as grid->item() gives null for an empty one.
QPoint cellCenter(const TextGrid* grid, int row, int column) {
    return grid->visualItemRect(grid->item(row, column)).center();
}

} // namespace

// Runs the main window through start, file commands, score grid, keys and exit, with a temporary
// folder as the program's home. Most tests write a log and settings first, call startForm(), queue
// answers in m_dialogs and then click or trigger; the results are read from the widgets, from
// m_state and from the files. The window reports wishes such as ending the program or opening a
// band list as signals, so the tests catch those instead of expecting further windows. Dialogs
// from the start stay in the list until clearShown() is called.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startWithoutSettingsOrLog();
    void startWithoutTemplateAsksToEnd();
    void startWithSettings_data();
    void startWithSettings();
    void startWithMissingLastLogKeepsItsName();
    void filterClickRestylesAndKeepsVerifiedPoints();

    void newThenSaveAsksForTheCallSign();
    void saveAsOntoExistingFileNoThenCancel();
    void openOfAnUnreadableFileForgetsTheName();
    void openOfTheTemplateLoadsItAsNew();
    void openOfALogNamedOnTheCommandLine();
    void recentLogsInTheFileMenu();
    void ctrlOStartsInTheLogsFolder();

    void exitWithUnsavedChanges_data();
    void exitWithUnsavedChanges();
    void exitWithoutFileNameWritesNoSettings();
    void replacingUnsavedChanges_data();
    void replacingUnsavedChanges();
    void failedSaveShowsTheErrorAndKeepsEverything();

    void gridPress_data();
    void gridPress();
    void gridMovementShowsTheHandOverNumbers_data();
    void gridMovementShowsTheHandOverNumbers();
    void verificationWindowKeepsMainInSightAndSelectsVerified();
    void helpAndAbout();

    void gridKeysOpenTheBandLists_data();
    void gridKeysOpenTheBandLists();
    void printAndQuitKeys();
    void titleNamesTheLogAndItsChanges();
    void filterCaptionsDoNotShiftTheLayout();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    QString settingsFile() const { return m_state->settingsPath(); }
    TForm1& startForm();
    void writeLogAndSettings(const LogTable& table, int filter);
    void makeUnsavedChange();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TForm1> m_form;
    // Counts endRequested signals, so a test can tell one request to end from none or from two.
    int m_endRequests = 0;
};

// Runs before each data row as well as each test, which is why the request counter is set back
// here along with the folder, the state and the dialogs.
void MainWindowTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    m_dialogs = ScriptedDialogs{};
    m_endRequests = 0;
}

void MainWindowTest::cleanup() {
    // The window is destroyed while the state and the folder it works on still exist.
    m_form.reset();
    m_home.reset();
}

TForm1& MainWindowTest::startForm() {
    // When a test calls this twice, the new window is built before the assignment destroys the old
    // one. References to the old window are invalid afterwards.
    m_form = std::make_unique<TForm1>(*m_state, m_dialogs);
    // Connected after construction, so a signal sent from the constructor would not be counted;
    // startupAskedToEnd() is what the tests ask about the start itself.
    connect(m_form.get(), &TForm1::endRequested, this, [this] { ++m_endRequests; });
    m_form->show();
    return *m_form;
}

// The file name is repeated in the tests that look at the title, the log name or the proposed PDF
// name, so a change here has to be made there too.
void MainWindowTest::writeLogAndSettings(const LogTable& table, int filter) {
    const QString logName = m_home->filePath(QStringLiteral("sp9abc_quorvel.csv"));
    SaveLog(table, logName);
    QVERIFY(writeFile(settingsFile(), settingsBytes(logName, filter)));
}

// What the entry dialog does after writing a call: a marked change through the log.
void MainWindowTest::makeUnsavedChange() {
    // Needs a window from startForm(), since the check that follows reads its status panel. That
    // check also shows that the window follows changes made to the log behind its back.
    setLogCells(
        m_state->log, [](LogTable& table) { table.row(5).call(1) = "JA1XX"; }, Mark::Modified);
    QCOMPARE(m_form->StatusPanel1->text(), kModified);
}

// An empty home with just the template is a normal first start: no message, no log, and the
// commands that need a log switched off.
void MainWindowTest::startWithoutSettingsOrLog() {
    TForm1& form = startForm();

    QVERIFY(m_dialogs.shown().empty());
    QVERIFY(!form.startupAskedToEnd());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Quorvel wersja %1 ").arg(programVersion()));
    QCOMPARE(form.scoreView->Label2->text(), QStringLiteral("           0"));
    QCOMPARE(form.scoreView->StringGrid1->cellText(0, 3), QStringLiteral("Podmioty/punkty"));
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 0), QStringLiteral("           20m"));
    // Without a log a number cell is empty and not "0", although the headings and band names are
    // already in place.
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 3), QString());
    QCOMPARE(form.scoreView->StringGrid2->cellText(0, 0), QStringLiteral("       Razem"));
    QCOMPARE(form.StatusPanel1->text(), QString());
    QCOMPARE(form.StatusPanel2->text(), QString());

    // With no settings the first filter is checked, and the bold purple style is applied at start
    // and not just on a click.
    QVERIFY(form.scoreView->RadioButton1->isChecked());
    QVERIFY(form.scoreView->RadioButton1->font().bold());
    QCOMPARE(form.scoreView->RadioButton1->palette().color(QPalette::WindowText), kPurple);
    QVERIFY(!form.scoreView->RadioButton2->font().bold());

    for (QToolButton* button : {form.ToolButtonSave, form.ToolButtonImport, form.ToolButtonVerify,
                                form.ToolButtonPrint}) {
        QVERIFY(!button->isEnabled());
        // A disabled tool button has no tooltip; startWithSettings() checks that the text appears
        // once a log is loaded.
        QVERIFY(button->toolTip().isEmpty());
    }
    for (QAction* action : {form.MenuSave, form.MenuSaveAs, form.MenuVerify, form.MenuImport,
                            form.MenuPrint, form.MenuChase, form.MenuFetch, form.MenuCluster})
        QVERIFY(!action->isEnabled());
    for (QToolButton* button :
         {form.ToolButtonNew, form.ToolButtonOpen, form.ToolButtonExit, form.ToolButtonHelp})
        QVERIFY(button->isEnabled());
    // The filters and the New, Open, Exit and Help buttons need no log, so they stay usable.
    QVERIFY(form.scoreView->RadioButton3->isEnabled());
    QVERIFY(!form.ToolButtonSpacer->isEnabled());
}

// The missing template is reported once, and the window notes the wish to end instead of closing
// itself, so the caller has to ask startupAskedToEnd().
void MainWindowTest::startWithoutTemplateAsksToEnd() {
    QVERIFY(QFile::remove(homeFile("quorvel.csv")));
    TForm1& form = startForm();

    QVERIFY(form.startupAskedToEnd());
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Error);
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Nie można znaleźć pliku \"QUORVEL.CSV\"\n"
                            "Plik ten jest niezbędny do działania programu!"));
}

void MainWindowTest::startWithSettings_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("checkedButton");
    QTest::addColumn<QString>("entities20m");
    QTest::addColumn<QString>("zones20m");

    // 20m: three entities worked (two verified), one zone worked and verified.
    QTest::newRow("no filter stored") << 0 << 1 << "3"
                                      << "1";
    QTest::newRow("all") << 1 << 1 << "3"
                         << "1";
    // The waiting entity is all that is left: 3 worked less 2 verified gives 1 entity, and 1 zone
    // less 1 verified gives 0.
    QTest::newRow("unverified") << 2 << 2 << "1"
                                << "0";
    QTest::newRow("verified") << 3 << 3 << "2"
                              << "1";
}

void MainWindowTest::startWithSettings() {
    QFETCH(int, filter);
    QFETCH(int, checkedButton);
    QFETCH(QString, entities20m);
    QFETCH(QString, zones20m);
    writeLogAndSettings(smallLog(), filter);
    TForm1& form = startForm();

    QVERIFY(m_dialogs.shown().empty());
    const std::array<QRadioButton*, 3> radios{
        form.scoreView->RadioButton1, form.scoreView->RadioButton2, form.scoreView->RadioButton3};
    for (int number = 1; number <= 3; ++number) {
        // Filter numbers run from 1 to 3 while the array starts at 0, hence the minus one.
        QRadioButton* radio = radios[size_t(number - 1)];
        QCOMPARE(radio->isChecked(), number == checkedButton);
        QCOMPARE(radio->font().bold(), number == checkedButton);
        QCOMPARE(radio->palette().color(QPalette::WindowText) == kPurple, number == checkedButton);
    }
    // Cells are padded on the left to 16 characters, so "3" is expected after 15 blanks. Row 3 is
    // 20m, column 3 the entities and column 1 the zones.
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 3), entities20m.rightJustified(16));
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 1), zones20m.rightJustified(16));
    // The same in all four rows: the label counts verified points, 15 for the zone and 2 for the
    // entities, whatever filter is chosen.
    QCOMPARE(form.scoreView->Label2->text(), QStringLiteral("17"));
    QVERIFY(form.ToolButtonSave->isEnabled());
    QCOMPARE(form.ToolButtonSave->toolTip(), QStringLiteral("Zapisz plik"));
    QVERIFY(form.MenuPrint->isEnabled());
    const QString logName = m_home->filePath(QStringLiteral("sp9abc_quorvel.csv"));
    QCOMPARE(m_state->log.fileName(), logName);
    QCOMPARE(form.statusBar()->toolTip(), QDir::toNativeSeparators(logName));
    QVERIFY(!form.StatusPanel2->text().isEmpty());
    // Filling the grid must not leave a cell selected, as a selected cell would look like a band
    // the user had picked.
    QVERIFY(form.scoreView->StringGrid1->selectedItems().isEmpty());
}

// The name of a log that cannot be found, for instance on a drive not connected, must survive this
// run, so that the next start tries it again.
void MainWindowTest::startWithMissingLastLogKeepsItsName() {
    const QString missing = m_home->filePath(QStringLiteral("gone.csv"));
    // Filter 3 is stored so that the fall back to filter 1 can be seen, both on the button and in
    // the settings written at the end.
    QVERIFY(writeFile(settingsFile(), settingsBytes(missing, 3)));
    TForm1& form = startForm();

    QCOMPARE(shownKinds(m_dialogs), QStringList{QStringLiteral("message")});
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Nie można otworzyć pliku\n") + QDir::toNativeSeparators(missing));
    QVERIFY(form.scoreView->RadioButton1->isChecked());
    QVERIFY(!form.ToolButtonSave->isEnabled());
    QVERIFY(m_state->log.fileName().isEmpty()); // nothing was loaded

    // Closing writes the settings. The name in them cannot come from the log, which has none, so
    // the window must have kept it from the start.
    QVERIFY(form.close());
    const std::optional<Settings> written = ReadSettings(settingsFile());
    QVERIFY(written);
    QCOMPARE(written->logFileName, missing);
    QCOMPARE(written->scoreFilter, 1);
}

void MainWindowTest::filterClickRestylesAndKeepsVerifiedPoints() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    const QString verified = form.scoreView->Label2->text();

    // A real click and not a call to selectScoreFilter(), so the connection from the button to the
    // grids is tested too.
    QTest::mouseClick(form.scoreView->RadioButton2, Qt::LeftButton);

    QCOMPARE(form.scoreView->checkedScoreFilter(), ScoreFilter::Unverified);
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 3), QStringLiteral("1").rightJustified(16));
    // The totals row lies in a second grid, padded to 12 characters instead of 16.
    QCOMPARE(form.scoreView->StringGrid2->cellText(0, 3), QStringLiteral("1").rightJustified(12));
    // The points label counts verified contacts, so switching to the unverified filter must not
    // change it.
    QCOMPARE(form.scoreView->Label2->text(), verified);
    QVERIFY(form.scoreView->RadioButton2->font().bold());
    QCOMPARE(form.scoreView->RadioButton2->palette().color(QPalette::WindowText), kPurple);
    QVERIFY(!form.scoreView->RadioButton1->font().bold());
    QVERIFY(form.scoreView->RadioButton1->palette().color(QPalette::WindowText) != kPurple);
}

// Follows a new log from its creation to its first save, where the call sign and then the file are
// asked for, and on to a second save that asks nothing.
void MainWindowTest::newThenSaveAsksForTheCallSign() {
    TForm1& form = startForm();
    QTest::mouseClick(form.ToolButtonNew, Qt::LeftButton);
    QVERIFY(m_dialogs.shown().empty());
    QVERIFY(form.ToolButtonSave->isEnabled());
    QVERIFY(m_state->log.fileName().isEmpty());
    // A label in row 1 shows that New filled the table from the template and did not just clear
    // it.
    QVERIFY(!m_state->log.table().row(1).label().empty());
    makeUnsavedChange();

    const QString target = m_home->filePath(QStringLiteral("saved.csv"));
    m_dialogs.answerText(QStringLiteral("SP9ABC"));
    m_dialogs.answerText(target);
    QTest::mouseClick(form.ToolButtonSave, Qt::LeftButton);

    QCOMPARE(shownKinds(m_dialogs), (QStringList{"input", "save"}));
    const ScriptedDialogs::Shown& input = m_dialogs.shown().at(0);
    QCOMPARE(input.caption, QStringLiteral("Identyfikacja stacji"));
    QCOMPARE(input.text, QStringLiteral("Podaj swój znak:"));
    const ScriptedDialogs::Shown& save = m_dialogs.shown().at(1);
    // The proposed name is the call sign in lower case followed by "_quorvel.csv": "SP9ABC" typed
    // in gives "sp9abc_quorvel.csv".
    QCOMPARE(save.text, QStringLiteral("sp9abc_quorvel.csv"));
    QCOMPARE(save.filters, (QStringList{QStringLiteral("Pliki CSV (*.csv)"),
                                        QStringLiteral("Wszystkie pliki (*)")}));
    QCOMPARE(save.selectedFilter, QStringLiteral("Wszystkie pliki (*)"));

    // The expected bytes are formatted from the table in memory, so file and memory are shown to
    // agree after the save.
    QCOMPARE(readFile(target), QByteArray::fromStdString(formatLog(m_state->log.table())));
    QCOMPARE(m_state->log.table().row(5).call(1), std::string("JA1XX"));
    QCOMPARE(m_state->log.fileName(), target);
    QVERIFY(m_state->modifiedMark().isEmpty());
    QCOMPARE(form.StatusPanel1->text(), QString());
    QCOMPARE(form.statusBar()->toolTip(), QDir::toNativeSeparators(target));

    // Named now: the next Save writes without asking.
    m_dialogs.clearShown();
    makeUnsavedChange();
    form.MenuSave->trigger();
    QVERIFY(m_dialogs.shown().empty());
    QVERIFY(m_state->modifiedMark().isEmpty());
}

// No to replacing a file leads back to the file dialog for another name, while Cancel ends the
// command.
void MainWindowTest::saveAsOntoExistingFileNoThenCancel() {
    TForm1& form = startForm();
    form.NewLog();
    makeUnsavedChange();
    const QString existing = m_home->filePath(QStringLiteral("existing.csv"));
    QVERIFY(writeFile(existing, "keep me"));

    // One answer for each dialog in turn: call sign, file, No, the same file again, Cancel. This
    // is the sequence that shownKinds() is compared with below.
    m_dialogs.answerText(QStringLiteral("sp9abc"));
    m_dialogs.answerText(existing);
    m_dialogs.answer(Answer::No);
    m_dialogs.answerText(existing);
    m_dialogs.answer(Answer::Cancel);
    form.MenuSaveAs->trigger();

    QCOMPARE(shownKinds(m_dialogs), (QStringList{"input", "save", "ask", "save", "ask"}));
    QCOMPARE(m_dialogs.shown().at(2).caption, QStringLiteral("Ostrzeżenie"));
    QCOMPARE(m_dialogs.shown().at(2).text, kReplaceQuestion);
    QCOMPARE(readFile(existing), QByteArray("keep me"));
    // The refused target must not become the name of the log; otherwise the next Save would write
    // over the file without asking.
    QVERIFY(m_state->log.fileName().isEmpty());
    QCOMPARE(m_state->modifiedMark(), kModified);

    m_dialogs.clearShown();
    // Save still has no name to use, so it asks like Save As. No answers are queued any more, and
    // the file stays as it was.
    form.MenuSave->trigger();
    QCOMPARE(shownKinds(m_dialogs), (QStringList{"input", "save"}));
    QCOMPARE(readFile(existing), QByteArray("keep me"));
}

void MainWindowTest::openOfAnUnreadableFileForgetsTheName() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    // Copied before the failed Open, to show that the table in memory survives even though its
    // file name is dropped.
    const LogTable before = m_state->log.table();
    const QString missing = m_home->filePath(QStringLiteral("missing.csv"));

    m_dialogs.answerText(missing);
    QTest::mouseClick(form.ToolButtonOpen, Qt::LeftButton);

    QCOMPARE(shownKinds(m_dialogs), (QStringList{"open", "message"}));
    QCOMPARE(m_dialogs.shown().at(0).selectedFilter, QStringLiteral("Pliki CSV (*.csv)"));
    QCOMPARE(m_dialogs.last().text,
             QStringLiteral("Brak pliku \"%1\".").arg(QDir::toNativeSeparators(missing)));
    QVERIFY(m_state->log.table() == before);
    // Save must not write the previous log under the name that failed to open.
    QVERIFY(m_state->log.fileName().isEmpty());
    QCOMPARE(form.StatusPanel2->text(), QString());
}

// The template can be chosen in the dialog, but its name is not kept. A later Save then asks for a
// name instead of writing over the template.
void MainWindowTest::openOfTheTemplateLoadsItAsNew() {
    TForm1& form = startForm();
    m_dialogs.answerText(homeFile("quorvel.csv"));
    form.OpenLog();

    QCOMPARE(shownKinds(m_dialogs), QStringList{"open"});
    QVERIFY(m_state->log.fileName().isEmpty());
    QCOMPARE(form.StatusPanel2->text(), QString());
    QVERIFY(form.ToolButtonSave->isEnabled());
    // The rows carry labels of full width, so the template's content really was loaded.
    QCOMPARE(m_state->log.table().row(1).label().size(), LogRow::kLabelWidth);
}

// `quorvel LOG` (the desktop entry's %f): the log opens without the dialog; a file that
// cannot be read is reported and its name forgotten, as with Open.
void MainWindowTest::openOfALogNamedOnTheCommandLine() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    const QString other = homeFile("other.csv");
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), other));
    m_dialogs.clearShown();

    form.openLogFile(other);
    // The path comes from the caller, so neither a file dialog nor a message may appear.
    QCOMPARE(shownKinds(m_dialogs), QStringList{});
    QCOMPARE(m_state->log.fileName(), other);
    QVERIFY(form.StatusPanel2->text().contains(QStringLiteral("other.csv")));
    QVERIFY(form.ToolButtonSave->isEnabled());

    form.openLogFile(homeFile("missing.csv"));
    QCOMPARE(shownKinds(m_dialogs), QStringList{"message"});
    QVERIFY(m_state->log.fileName().isEmpty());
}

void MainWindowTest::exitWithUnsavedChanges_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("logWritten");
    QTest::addColumn<bool>("settingsWritten");

    QTest::newRow("yes, named log") << true << int(Answer::Yes) << true << true << true;
    // With No the edit is dropped, but the settings are still written, because the log has a name
    // worth opening next time.
    QTest::newRow("no, named log") << true << int(Answer::No) << true << false << true;
    QTest::newRow("cancel, named log") << true << int(Answer::Cancel) << false << false << false;
    // A new log has no name to store, so the settings keep the log they named before.
    QTest::newRow("no, new log") << false << int(Answer::No) << true << false << false;
    // The Save As that Yes starts is cancelled: the changes must not be lost.
    QTest::newRow("yes, save as cancelled") << false << int(Answer::Yes) << false << false << false;
}

void MainWindowTest::exitWithUnsavedChanges() {
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, logWritten);
    QFETCH(bool, settingsWritten);
    const QString logName = m_home->filePath(QStringLiteral("sp9abc_quorvel.csv"));
    if (named)
        writeLogAndSettings(smallLog(), 3);
    else
        QVERIFY(writeFile(settingsFile(), settingsBytes(QStringLiteral("/old/log.csv"), 2)));
    // Taken before the start, so that neither starting nor a cancelled exit can change the
    // settings unnoticed.
    const QByteArray settingsBefore = readFile(settingsFile());
    TForm1& form = startForm();
    m_dialogs.clearShown(); // the old log named in the settings is gone: one message
    if (!named)
        form.NewLog();
    makeUnsavedChange();
    // The stored filter is 3 and this sets 2. Finding 2 in the file later shows that the filter in
    // use at the end is what gets written.
    if (named)
        form.selectScoreFilter(ScoreFilter::Unverified);
    // Used for the named log alone; a new log has no file under this name.
    const QByteArray logBefore = readFile(logName);

    m_dialogs.answer(static_cast<Answer>(answer));
    QTest::mouseClick(form.ToolButtonExit, Qt::LeftButton);

    // Entry 0 and not the last one: after Yes on a new log the dialogs of Save As follow the
    // question.
    const ScriptedDialogs::Shown& question = m_dialogs.shown().at(0);
    QCOMPARE(question.kind, QStringLiteral("ask"));
    QCOMPARE(question.caption, QStringLiteral("Ostrzeżenie"));
    QCOMPARE(question.text, kSaveQuestion);
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(m_endRequests, closes ? 1 : 0);
    // Depends on the write and not on the closing: after No the window is gone, but the log still
    // counts as modified.
    QCOMPARE(m_state->log.isModified(), !logWritten);
    if (named)
        QCOMPARE(readFile(logName) == logBefore, !logWritten);
    if (logWritten)
        QCOMPARE(readFile(logName), QByteArray::fromStdString(formatLog(m_state->log.table())));
    if (settingsWritten) {
        const std::optional<Settings> written = ReadSettings(settingsFile());
        QVERIFY(written);
        QCOMPARE(written->logFileName, logName);
        QCOMPARE(written->scoreFilter, 2);
    } else {
        // Compared byte by byte, so rewriting the settings with equal values in another layout
        // would be noticed too.
        QCOMPARE(readFile(settingsFile()), settingsBefore);
    }
}

// New, Open and the recent list ask before unsaved changes go, as the end of the program does.
void MainWindowTest::replacingUnsavedChanges_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("logWritten");

    for (const char* command : {"new", "open", "recent"}) {
        // Names the row and fills in the command column, then returns the row so that the three
        // remaining columns can be streamed onto it. Three commands with three answers give nine
        // rows.
        const auto row = [command](const char* answer) -> QTestData& {
            return QTest::addRow("%s, %s", command, answer) << QString::fromLatin1(command);
        };
        row("yes") << int(Answer::Yes) << true << true;
        row("no") << int(Answer::No) << true << false;
        row("cancel") << int(Answer::Cancel) << false << false;
    }
}

void MainWindowTest::replacingUnsavedChanges() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, logWritten);
    const QString logName = m_home->filePath(QStringLiteral("sp9abc_quorvel.csv"));
    writeLogAndSettings(smallLog(), 1);
    const QString other = homeFile("other.csv");
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), other));
    // Stored before the window starts, so it is already in the menu then and is the oldest entry.
    // That is why the recent branch below takes the last action.
    RecentLogs(m_state->paths).remember(other);
    TForm1& form = startForm();
    makeUnsavedChange();
    // Includes the unsaved edit, so it serves both as the table that Cancel must keep and as the
    // content that Yes must write.
    const LogTable changed = m_state->log.table();
    const QByteArray logBefore = readFile(logName);
    m_dialogs.clearShown();

    m_dialogs.answer(static_cast<Answer>(answer));
    if (command == QLatin1String("new")) {
        form.MenuNew->trigger();
    } else if (command == QLatin1String("open")) {
        // The question about the changes comes first and the file dialog second; after Cancel this
        // answer is left unused.
        m_dialogs.answerText(other);
        form.MenuOpen->trigger();
    } else {
        form.MenuRecent->actions().last()->trigger();
    }

    QCOMPARE(m_dialogs.shown().at(0).kind, QStringLiteral("ask"));
    QCOMPARE(m_dialogs.shown().at(0).text, kSaveQuestion);
    QCOMPARE(m_state->log.table() == changed, !replaced);
    QCOMPARE(readFile(logName) == logBefore, !logWritten);
    // Written from the old table: the save has to happen before the other log is loaded, or the
    // wrong content would end up under this name.
    if (logWritten)
        QCOMPARE(readFile(logName), QByteArray::fromStdString(formatLog(changed)));
    // The changes given up or saved do not linger as a mark on the log loaded now.
    QCOMPARE(m_state->log.isModified(), !replaced);
    QCOMPARE(form.StatusPanel1->text(), replaced ? QString() : kModified);
}

// A new log without edits has nothing to lose, so leaving asks no question. It has no name either,
// so the settings keep the old one.
void MainWindowTest::exitWithoutFileNameWritesNoSettings() {
    QVERIFY(writeFile(settingsFile(), settingsBytes(QStringLiteral("/old/log.csv"), 2)));
    const QByteArray settingsBefore = readFile(settingsFile());
    TForm1& form = startForm();
    // Drops the message about /old/log.csv, which does not exist, so that the list shows what the
    // exit itself brings up.
    m_dialogs.clearShown();
    form.NewLog();

    form.MenuExit->trigger();

    QVERIFY(m_dialogs.shown().empty());
    QVERIFY(!form.isVisible());
    QCOMPARE(m_endRequests, 1);
    QCOMPARE(readFile(settingsFile()), settingsBefore);
}

void MainWindowTest::gridPress_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("keyboardSelected");
    QTest::addColumn<bool>("opens");

    // Column 1 holds the zones and column 3 the entities, and a left press there opens a list.
    // Column 2 holds points, and row 0 and column 0 are headings.
    QTest::newRow("entities 20m") << 3 << 3 << int(Qt::LeftButton) << false << true;
    QTest::newRow("zones 80m") << 1 << 1 << int(Qt::LeftButton) << false << true;
    QTest::newRow("zone points 40m") << 2 << 2 << int(Qt::LeftButton) << false << false;
    QTest::newRow("band heading") << 4 << 0 << int(Qt::LeftButton) << false << false;
    QTest::newRow("column heading") << 0 << 3 << int(Qt::LeftButton) << false << false;
    QTest::newRow("right button on entities") << 3 << 3 << int(Qt::RightButton) << false << false;
    QTest::newRow("right button on keyboard-selected entities")
        << 3 << 3 << int(Qt::RightButton) << true << false;
}

void MainWindowTest::gridPress() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, button);
    QFETCH(bool, keyboardSelected);
    QFETCH(bool, opens);
    TForm1& form = startForm();
    std::vector<std::pair<int, int>> opened;
    connect(&form, &TForm1::bandListRequested, this, [&](Band band, SlotKind kind) {
        // Turns the kind of list back into its grid column, 1 for zones and 3 for entities, so the
        // result can be compared with the pressed cell directly.
        opened.emplace_back(band, kind == SlotKind::Zone ? 1 : 3);
    });
    // A left press selected a cell earlier: a press that selects nothing must not reuse it.
    QTest::mouseClick(form.scoreView->StringGrid1->viewport(), Qt::LeftButton, {},
                      cellCenter(form.scoreView->StringGrid1, 5, 3));
    // The preparing click at row 5, column 3 opens a list itself, and that one must not count.
    opened.clear();
    if (keyboardSelected) {
        // The arrow keys move the selection from the cell pressed before to the pressed one.
        form.scoreView->StringGrid1->setFocus();
        // Starts at the cell pressed before and walks up: for row 3 two key presses, from 5 to 4
        // and from 4 to 3. The right button must open nothing even though the pressed cell is then
        // selected.
        form.scoreView->StringGrid1->setCurrentCell(5, 3);
        for (int up = 5; up > row; --up)
            QTest::keyClick(form.scoreView->StringGrid1, Qt::Key_Up);
        QVERIFY(form.scoreView->StringGrid1->item(row, column)->isSelected());
    }

    QTest::mouseClick(form.scoreView->StringGrid1->viewport(), Qt::MouseButton(button), {},
                      cellCenter(form.scoreView->StringGrid1, row, column));

    if (opens) {
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened.front(), std::make_pair(row, column));
    } else {
        QVERIFY(opened.empty());
    }
    // Holds whether or not a list was opened: a press leaves no selection for the next one to act
    // on.
    QVERIFY(form.scoreView->StringGrid1->selectedItems().isEmpty());
}

void MainWindowTest::gridMovementShowsTheHandOverNumbers_data() {
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("hand");

    // Points in pixels on the viewport. The x values fall in turn into the band, zone, zone point,
    // entity and totals columns, at 40, 100, 200, 300 and 380; y is 10 for the heading, 40 for 80m
    // and 130 for 10m. They have to follow if column widths or row heights change.
    QTest::newRow("zones 80m") << QPoint(100, 40) << true;
    QTest::newRow("entities 10m") << QPoint(300, 130) << true;
    QTest::newRow("zones heading") << QPoint(100, 10) << false;
    QTest::newRow("zone points") << QPoint(200, 40) << false;
    QTest::newRow("band column") << QPoint(40, 40) << false;
    QTest::newRow("totals column") << QPoint(380, 40) << false;
}

// A press first makes the view remember band 3, column 3. Any of the moves must then set both back
// to 0, over a number as well as elsewhere, while the cursor shape depends on the column.
void MainWindowTest::gridMovementShowsTheHandOverNumbers() {
    QFETCH(QPoint, position);
    QFETCH(bool, hand);
    TForm1& form = startForm();
    // A press on the 20m entities selects that cell.
    QTest::mouseClick(form.scoreView->StringGrid1->viewport(), Qt::LeftButton, {},
                      cellCenter(form.scoreView->StringGrid1, 3, 3));
    QCOMPARE(form.scoreView->selectedBand(), 3);
    QCOMPARE(form.scoreView->selectedColumn(), 3);

    QTest::mouseMove(form.scoreView->StringGrid1->viewport(), position);

    QCOMPARE(form.scoreView->StringGrid1->viewport()->cursor().shape(),
             hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QCOMPARE(form.scoreView->selectedBand(), 0);
    QCOMPARE(form.scoreView->selectedColumn(), 0);
}

void MainWindowTest::verificationWindowKeepsMainInSightAndSelectsVerified() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    bool shown = false;
    // The window announces the verification and does not open it here, so the signal is all the
    // test can watch.
    connect(&form, &TForm1::verificationRequested, this, [&] { shown = true; });

    QTest::mouseClick(form.ToolButtonVerify, Qt::LeftButton);

    QVERIFY(shown);
    QVERIFY(form.isVisible());
    // Filter 1 was stored, so it is the command that switched to the verified filter; two of the
    // three 20m entities are left in the grid.
    QVERIFY(form.scoreView->RadioButton3->isChecked());
    QVERIFY(form.scoreView->RadioButton3->font().bold());
    QCOMPARE(form.scoreView->StringGrid1->cellText(3, 3), QStringLiteral("2").rightJustified(16));
}

void MainWindowTest::helpAndAbout() {
    TForm1& form = startForm();
    // init() copies the template but not the help file, so the first attempt ends in an error and
    // no viewer is made.
    form.MenuHelpFile->trigger();
    QCOMPARE(shownKinds(m_dialogs), QStringList{"message"});
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Error);
    QVERIFY(!form.helpViewer());

    QVERIFY(
        QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.html"), homeFile("quorvel.html")));
    // The same window finds the file now, so its presence is looked up on each call and not just
    // once at start.
    QTest::mouseClick(form.ToolButtonHelp, Qt::LeftButton);
    QVERIFY(form.helpViewer());
    QVERIFY(form.helpViewer()->isVisible());
    QVERIFY(form.helpViewer()->browser()->toPlainText().contains(QStringLiteral("Weryfikacja")));

    m_dialogs.clearShown();
    form.MenuAbout->trigger();
    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Informacja"));
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Information);
    const QStringList lines = m_dialogs.last().text.split(QLatin1Char('\n'));
    // The first five lines are compared word for word, the fifth being blank. The version is
    // looked for in the sixth and the licence in what follows, so their wording can change.
    QCOMPARE(lines.mid(0, 5),
             (QStringList{"Program ułatwiający prowadzenie statystyki związanej z Quorvelem.",
                          "Za każdą strefą liczone jest 15 punktów, za podmiot DXCC 1 punkt,",
                          "osobno dla każdego pasma.",
                          "Wynik końcowy to suma punktów z poszczególnych pasm.", ""}));
    QVERIFY(lines.at(5).contains(programVersion()));
    QVERIFY(lines.mid(6).join(' ').contains(QStringLiteral("GPL-3.0-or-later")));
}

void MainWindowTest::failedSaveShowsTheErrorAndKeepsEverything() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    makeUnsavedChange();
    const LogTable inMemory = m_state->log.table();
    // Read before the file is moved away, to compare with the moved copy at the end.
    const QByteArray onDisk = readFile(m_state->log.fileName());

    // A folder where the log should be: the write cannot even start.
    QVERIFY(QFile::rename(m_state->log.fileName(), m_state->log.fileName() + ".moved"));
    // Renaming first frees the name for the folder and keeps the old log under ".moved", where the
    // test can check it.
    QVERIFY(QDir().mkdir(m_state->log.fileName()));
    form.SaveCommand();

    QCOMPARE(m_dialogs.last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs.last().icon, UserDialogs::Icon::Error);
    QVERIFY(m_dialogs.last().text.contains(QDir::toNativeSeparators(m_state->log.fileName())));
    // The mark must stay after a failed write. Without it the window would close later without
    // asking, and the edit would be lost.
    QCOMPARE(form.StatusPanel1->text(), kModified);
    QVERIFY(m_state->log.table() == inMemory);
    QCOMPARE(readFile(m_state->log.fileName() + ".moved"), onDisk);
    QVERIFY(form.isVisible());
}

void MainWindowTest::gridKeysOpenTheBandLists_data() {
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");

    // Keys start at row 1, column 1. Two steps down and two right lead to row 3, column 3, which
    // is 20m entities; four down lead to row 5, column 1, which is 10m zones; one right leads to
    // the zone points, which open nothing.
    QTest::newRow("zones 80m, Enter") << QList<int>{} << int(Qt::Key_Return) << 1 << 1 << true;
    QTest::newRow("entities 20m, Space")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}
        << int(Qt::Key_Space) << 3 << 3 << true;
    QTest::newRow("zones 10m, keypad Enter")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << int(Qt::Key_Enter)
        << 5 << 1 << true;
    QTest::newRow("zone points") << QList<int>{Qt::Key_Right} << int(Qt::Key_Return) << 1 << 2
                                 << false;
}

void MainWindowTest::gridKeysOpenTheBandLists() {
    QFETCH(QList<int>, moves);
    QFETCH(int, key);
    QFETCH(int, band);
    QFETCH(int, column);
    QFETCH(bool, opens);
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    std::vector<std::pair<int, int>> opened;
    connect(&form, &TForm1::bandListRequested, this, [&](Band band, SlotKind kind) {
        opened.emplace_back(band, kind == SlotKind::Zone ? 1 : 3);
    });
    // A widget has the keyboard focus only in an active window, so the focus check below would
    // wait in vain without this.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The grid takes the focus from the start, on the first cell with a number.
    QTRY_VERIFY(form.scoreView->StringGrid1->hasFocus());
    for (const int move : moves)
        QTest::keyClick(form.scoreView->StringGrid1, Qt::Key(move));
    QTest::keyClick(form.scoreView->StringGrid1, Qt::Key(key));

    if (opens) {
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened.front(), std::make_pair(band, column));
    } else {
        QVERIFY(opened.empty());
    }
    QVERIFY(form.scoreView->StringGrid1->selectedItems().isEmpty());
    // The selection is cleared but the current cell stays, so the arrow keys go on from where the
    // user was.
    QCOMPARE(form.scoreView->StringGrid1->currentRow(), band);
    QCOMPARE(form.scoreView->StringGrid1->currentColumn(), column);
}

void MainWindowTest::printAndQuitKeys() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Ctrl+P prints as "Wydruk" does; the dialog proposes a PDF named after the log.
    m_dialogs.answerText(QStringLiteral("sp9abc"));
    // Cancels the print dialog, so nothing is printed; the document name has been set by then and
    // can be read from the printer.
    m_dialogs.answerCancel();
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(shownKinds(m_dialogs), (QStringList{"input", "print"}));
    QCOMPARE(form.printer().docName(), QStringLiteral("sp9abc_quorvel"));

    // Ctrl+Q passes the end-of-program check: Cancel keeps the program and the changes.
    makeUnsavedChange();
    m_dialogs.clearShown();
    m_dialogs.answer(UserDialogs::Answer::Cancel);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    // A single question, and no end request after Cancel. The No given next then brings the count
    // to exactly one.
    QCOMPARE(shownKinds(m_dialogs), QStringList{"ask"});
    QCOMPARE(m_endRequests, 0);
    QVERIFY(form.isVisible());
    QVERIFY(m_state->log.isModified());

    m_dialogs.answer(UserDialogs::Answer::No);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_endRequests, 1);
}

// The last logs opened or saved, newest first, in a store of their own beside the settings
// file; choosing one opens it as "Otwórz" does.
void MainWindowTest::recentLogsInTheFileMenu() {
    // Reads through m_form and not through `form`, because the second startForm() below replaces
    // the window that `form` refers to.
    const auto recentTexts = [this] {
        QStringList texts;
        for (const QAction* action : m_form->MenuRecent->actions())
            texts << action->text();
        return texts;
    };
    TForm1& form = startForm();
    QVERIFY(!form.MenuRecent->isEnabled());

    // The ampersand in the name has to be doubled in a menu text, where a single one marks the
    // shortcut key. Thus "&2 first && one.csv" is shown with the key 2 and one ampersand.
    const QString first = homeFile("first & one.csv");
    SaveLog(smallLog(), first);
    const QString second = homeFile("second.csv");
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), second));
    m_dialogs.answerText(first);
    form.MenuOpen->trigger();
    const LogTable firstTable = m_state->log.table();
    m_dialogs.answerText(second);
    form.MenuOpen->trigger();
    QVERIFY(!(m_state->log.table() == firstTable));

    QVERIFY(form.MenuRecent->isEnabled());
    QCOMPARE(recentTexts(), (QStringList{"&1 second.csv", "&2 first && one.csv"}));
    QVERIFY(QFile::exists(
        QFileInfo(settingsFile()).dir().filePath(QString::fromLatin1(RecentLogs::kStoreFileName))));
    // The list is stored as soon as a log is opened, while the settings file has not been written
    // yet. The two must not share a file.
    QVERIFY(!QFile::exists(settingsFile()));

    m_dialogs.clearShown();
    // Picks the older entry, which then moves to the top: the list is ordered by last use and
    // holds no file twice.
    form.MenuRecent->actions().at(1)->trigger();
    QCOMPARE(shownKinds(m_dialogs), QStringList{});
    QCOMPARE(m_state->log.fileName(), first);
    QVERIFY(m_state->log.table() == firstTable);
    // A window title has no shortcut keys, so the ampersand stays single here.
    QCOMPARE(form.windowTitle(), QStringLiteral("first & one.csv – Quorvel"));
    QCOMPARE(recentTexts(), (QStringList{"&1 first && one.csv", "&2 second.csv"}));

    // Kept for the next run; a log that went away is reported and leaves the list.
    startForm();
    QCOMPARE(recentTexts(), (QStringList{"&1 first && one.csv", "&2 second.csv"}));
    QVERIFY(QFile::remove(second));
    // The file is gone, so the entry leads to a message and is dropped from the list, and the log
    // loses its name as after a failed Open.
    m_form->MenuRecent->actions().at(1)->trigger();
    QCOMPARE(shownKinds(m_dialogs), QStringList{"message"});
    QVERIFY(m_state->log.fileName().isEmpty());
    QCOMPARE(recentTexts(), QStringList{"&1 first && one.csv"});
}

// The file dialog of Ctrl+O starts where the log is, also once a new log has no name yet.
void MainWindowTest::ctrlOStartsInTheLogsFolder() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The second round starts from a log without a name, so the folder cannot come from the log's
    // file name and has to be remembered from the one before.
    for (const bool newLog : {false, true}) {
        if (newLog)
            form.NewLog();
        m_dialogs.clearShown();
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(shownKinds(m_dialogs), QStringList{"open"});
        QCOMPARE(m_dialogs.last().text, m_home->path());
    }
}

void MainWindowTest::titleNamesTheLogAndItsChanges() {
    writeLogAndSettings(smallLog(), 1);
    TForm1& form = startForm();
    QCOMPARE(form.windowTitle(), QStringLiteral("sp9abc_quorvel.csv – Quorvel"));
    makeUnsavedChange();
    // An asterisk in front marks unsaved changes. It has to go again once the save succeeds.
    QCOMPARE(form.windowTitle(), QStringLiteral("*sp9abc_quorvel.csv – Quorvel"));
    QVERIFY(form.SaveCommand());
    QCOMPARE(form.windowTitle(), QStringLiteral("sp9abc_quorvel.csv – Quorvel"));
    QCOMPARE(form.logFolder(), QFileInfo(m_state->log.fileName()).absolutePath());

    // quorvel FILE opens the named log as "Otwórz" would.
    const QString other = homeFile("second.csv");
    SaveLog(smallLog(), other);
    form.openLogFile(other);
    QCOMPARE(m_state->log.fileName(), other);
    QCOMPARE(form.windowTitle(), QStringLiteral("second.csv – Quorvel"));

    form.NewLog();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel"));
    // A new log belongs to no folder, although the file dialog still starts in the last one, as
    // ctrlOStartsInTheLogsFolder() shows.
    QVERIFY(form.logFolder().isEmpty());
}

// The checked caption is bold and therefore wider than the same text in plain type. The layout
// must leave room for that from the start, or the neighbours would move on each click.
void MainWindowTest::filterCaptionsDoNotShiftTheLayout() {
    TForm1& form = startForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto geometries = [&form] {
        QList<QRect> rects;
        for (const QWidget* widget : std::initializer_list<const QWidget*>{
                 form.scoreView->RadioButton1, form.scoreView->RadioButton2,
                 form.scoreView->RadioButton3, form.scoreView->GroupBox1, form.scoreView->Label1,
                 form.scoreView->Label2})
            rects << widget->geometry();
        return rects;
    };
    const QList<QRect> before = geometries();
    // The first button is checked at the start, so it comes last: each click then really changes
    // the filter.
    for (QRadioButton* radio : {form.scoreView->RadioButton2, form.scoreView->RadioButton3,
                                form.scoreView->RadioButton1}) {
        QTest::mouseClick(radio, Qt::LeftButton);
        QVERIFY(radio->font().bold());
        // Layout changes are posted as events. Without handling them here the rectangles would be
        // compared before a shift could take place.
        QApplication::processEvents();
        QCOMPARE(geometries(), before);
    }
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// output follows because the class is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
