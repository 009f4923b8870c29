// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AltLetters.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "forms/Program.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// A fixed day stands in for the clock of each TForm3 built here, so the proposed date and the file
// names come out alike on every run. Day and month are both single digits and differ, so
// 05-03-2003 shows the leading zeros and the order of the parts.
const QDate kToday(2003, 3, 5);
// Line ends in a report when no entry waits for verification. Each waiting entry adds one line, so
// three waiting entries would make 94.
constexpr qsizetype kLinesWithoutEntries = 91;

// How the date dialog is confirmed.
enum class Confirm { ClickOk, EnterInField, EnterOnOk };

// Reads the sample afresh at each call, with the delivered template beside it, so marks set by one
// test don't reach the next.
LogTable sampleLog() {
    return LoadLog(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"),
                   QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"))
        .table;
}

// Counts by band and not by row: a row that waits on two bands adds 2. Row numbers start at 1, and
// kRowCount itself is a valid number.
int waitingEntries(const LogTable& table) {
    int waiting = 0;
    for (int number = 1; number <= LogTable::kRowCount; ++number)
        for (const Band band : kAllBands)
            waiting += table.row(number).isUnverified(band);
    return waiting;
}

// The kinds of the dialogs in the order they appeared. Comparing the whole list catches a missing
// dialog, an extra one and a wrong order alike.
QStringList shownKinds(const ScriptedDialogs& dialogs) {
    QStringList kinds;
    for (const ScriptedDialogs::Shown& shown : dialogs.shown())
        kinds << shown.kind;
    return kinds;
}

const QString kReportWritten = QStringLiteral("Dane zostały zapisane");
const QString kReplaceQuestion = QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?");
// Compared with the dialog's text character by character, line breaks and the space before the
// first blank line included.
const QString kMarkingWarning =
    QStringLiteral("Weryfikacja spowoduje przesunięcie nowych\npodmiotów do grupy podmiotów "
                   "zweryfikowanych. \nJesli dotychczas nie zapisałeś listy podmiotów do\n"
                   "weryfikacji, naciśnij przycisk NIE i zapisz tą listę. \n\nCzy kontynuowac?");

} // namespace

// Drives the verification window and its date dialog through real clicks and keys. ScriptedDialogs
// gives the queued answers in place of a user, and signals meant for the rest of the program are
// noted in m_hookCalls.
class VerificationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndDateDialogLook();
    void reportIsWrittenInWindows1250WithCrLf();
    void reportMatchesTheCommandLineByteForByte();
    void callIsAskedOnlyWhileEmpty();
    void replaceQuestion_data();
    void replaceQuestion();
    void unwritableReportShowsTheError();
    void markingAnsweredNoChangesNothing();
    void markingMarksEveryWaitingEntry_data();
    void markingMarksEveryWaitingEntry();
    void backToTheMainWindow_data();
    void backToTheMainWindow();
    void roundTripFromTheMainWindow();
    void onlyEnterInTheDateFieldRunsTheEnterHandler();

private:
    // As the date question proposes it, whatever the desktop's locale.
    QString dateText() const { return QStringLiteral("05-03-2003"); }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The report command with the call box already answered or skipped.
    void writeReport(const QString& fileName);

    // One directory for the whole run: init() doesn't renew it, so files written by one test or
    // data row are still there for the next. A name that already exists brings up the replace
    // question, which changes the sequence of dialogs.
    QTemporaryDir m_dir;
    // The state and the dialogs are declared before the windows because TForm3 goes on using both.
    // Members are destroyed in reverse order, so the windows go first.
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm3> m_form3;
    // The noted signals in the order they came, emptied by init() before each test and each data
    // row.
    QStringList m_hookCalls;
};

// Runs before each test function and each data row, and builds the state, the dialogs and both
// windows anew.
void VerificationWindowTest::init() {
    m_state = std::make_unique<AppState>();
    // Filled before tableChanged is connected below, so loading the sample isn't noted as
    // "recompute". The tests also count on the log being unmodified after this: two of them expect
    // modifiedMark() to be empty at their end.
    setLogCells(m_state->log, [](LogTable& table) { table = sampleLog(); });
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_hookCalls.clear();
    m_form4 = std::make_unique<TForm4>();
    m_form3 = std::make_unique<TForm3>(*m_state, *m_dialogs);
    // The same wiring function as in the round trip; without it the date confirmed in TForm4 would
    // not reach TForm3.
    connectDateDialog(*m_form3, *m_form4);
    m_form3->setToday([] { return kToday; });
    connect(&m_state->log, &LogDocument::tableChanged, this,
            [this] { m_hookCalls << "recompute"; });
    connect(m_form3.get(), &TForm3::allEntriesRequested, this,
            [this] { m_hookCalls << "all entries"; });
    connect(m_form3.get(), &TForm3::mainWindowRequested, this,
            [this] { m_hookCalls << "main window"; });
    m_form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form3.get()));
}

// The windows must go here, because the next init() replaces the state and the dialogs they were
// built on.
void VerificationWindowTest::cleanup() {
    m_form3.reset();
    m_form4.reset();
}

// Queues the answer to the save dialog, then clicks. Answers are used in the order they were
// queued, so while the station call is empty the caller must queue the answer to the call box
// first.
void VerificationWindowTest::writeReport(const QString& fileName) {
    m_dialogs->answerText(fileName);
    QTest::mouseClick(m_form3->Button1, Qt::LeftButton);
}

void VerificationWindowTest::windowAndDateDialogLook() {
    QCOMPARE(m_form3->windowTitle(), QStringLiteral("Weryfikacja"));
    // The texts shown are the program's own; each has an Alt letter of its own.
    QCOMPARE(m_form3->Button1->text(), QStringLiteral("&Zapisz plik z danymi do weryfikacji"));
    QCOMPARE(m_form3->Button3->text(), QStringLiteral("Z&weryfikuj dane "));
    QCOMPARE(m_form3->Button4->text(), QStringLiteral("&Powrót"));
    QCOMPARE(m_form3->Button5->text(), QStringLiteral("&Info"));
    // Collects the controls with no Alt letter and those sharing one. The lists are joined into
    // the failure message, so a failing run names the culprits.
    const AltLetterReport letters = altLetterReport(*m_form3);
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(", ")));
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(", ")));
    QVERIFY(m_form3->ProgressBar1->isHidden());
    QCOMPARE(m_form3->ProgressBar1->maximum(), 2200);
    QCOMPARE(m_form4->windowTitle(), QStringLiteral("Data weryfikacji"));
    // The frame of the date dialog offers no close button.
    QVERIFY(!(m_form4->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(m_form4->Edit1->font().bold());
    QVERIFY(m_form4->isHidden());
}

// Follows one typed call, "sp9xyz", to three places: upper case in the state and in the report's
// heading, lower case in the proposed file name. The file is then checked as raw bytes, since
// decoding it would hide a wrong encoding or line end.
void VerificationWindowTest::reportIsWrittenInWindows1250WithCrLf() {
    const LogTable before = m_state->log.table();
    m_dialogs->answerText(QStringLiteral("sp9xyz"));
    writeReport(path("raport")); // no full stop: ".txt" is appended

    QCOMPARE(shownKinds(*m_dialogs), (QStringList{"input", "save", "message"}));
    const auto& input = m_dialogs->shown().at(0);
    QCOMPARE(input.caption, QStringLiteral("Identyfikacja stacji"));
    QCOMPARE(input.text, QStringLiteral("Podaj znak:"));
    const auto& save = m_dialogs->shown().at(1);
    QCOMPARE(save.text, QStringLiteral("sp9xyz_05-03-2003.txt"));
    QCOMPARE(save.filters.size(), 2);
    QCOMPARE(save.selectedFilter, save.filters.at(0));
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Quorvel"));
    QCOMPARE(m_dialogs->last().text, kReportWritten);
    QCOMPARE(m_state->stationCall, std::string("SP9XYZ"));

    const QByteArray bytes = readFile(path("raport.txt"));
    // In Windows-1250 \xF3 is "ó" and \xB3 is "ł". A hex escape runs on as long as hex digits
    // follow, so a letter from a to f straight after one would need the literal split there.
    const QByteArray head = QByteArray("Quorvel\r\nZestawienie podmiot\xF3w dla SP9XYZ\r\n") +
                            "Data weryfikacji: " + QByteArray::fromStdString(toCp1250(dateText())) +
                            "\r\n\r\nAktualny stan podmiot\xF3w i stref zweryfikowanych:\r\n";
    QVERIFY(bytes.startsWith(head));
    QVERIFY(
        bytes.contains("\r\n\r\nSzczeg\xF3\xB3owy wykaz podmiot\xF3w i stref do "
                       "zweryfikowania:\r\n======================================================"
                       "\r\n\r\n[80m - podmioty DXCC]\r\n"));
    QVERIFY(bytes.endsWith("|\r\n"));
    // Together these two counts rule out a lone CR as well as a lone LF: every LF belongs to a CR
    // LF pair, and no CR is left over.
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), kLinesWithoutEntries + waitingEntries(before));

    QVERIFY(m_form3->ProgressBar1->isHidden());
    // The bar is hidden after the report but keeps its final value, which equals its maximum, so
    // it ran to the end.
    QCOMPARE(m_form3->ProgressBar1->value(), 2200);
    // Writing a report only reads the log: the cells are as before and no modified mark appears.
    QVERIFY(m_state->log.table() == before);
    QVERIFY(m_state->modifiedMark().isEmpty());
}

// Writes the same report twice, through the window and through quorvel-cli, from the same sample,
// call and date. A change to the report in just one of the two makes this fail.
void VerificationWindowTest::reportMatchesTheCommandLineByteForByte() {
    m_dialogs->answerText(QStringLiteral("sp9xyz"));
    writeReport(path("window.txt"));
    QCOMPARE(m_dialogs->last().text, kReportWritten);

    QProcess cli;
    cli.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
              {QStringLiteral("report"), QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"),
               path("cli.txt"), QStringLiteral("--call"), QStringLiteral("sp9xyz"),
               QStringLiteral("--date"), dateText()});
    // False also when the program could not be started, so a missing quorvel-cli fails here and
    // not at the comparison of the files.
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray fromWindow = readFile(path("window.txt"));
    // Two empty results would compare as equal, so the window's report must have content first.
    QVERIFY(!fromWindow.isEmpty());
    QCOMPARE(readFile(path("cli.txt")), fromWindow);
}

void VerificationWindowTest::callIsAskedOnlyWhileEmpty() {
    m_dialogs->answerCancel(); // the call box: the report goes on without a call
    writeReport(path("first.txt"));
    QCOMPARE(shownKinds(*m_dialogs), (QStringList{"input", "save", "message"}));
    // The proposed name is the call, an underscore and the date; with no call it starts at the
    // underscore, as in "_05-03-2003.txt".
    QVERIFY(m_dialogs->shown().at(1).text.startsWith(QLatin1Char('_')));
    QVERIFY(readFile(path("first.txt")).contains("\r\nZestawienie podmiot\xF3w dla \r\n"));

    // Clears the record of the first report, so the second one's save dialog is again found from
    // index 0.
    m_dialogs->clearShown();
    m_state->stationCall = "K1AB";
    writeReport(path("second.txt"));
    QCOMPARE(shownKinds(*m_dialogs), (QStringList{"save", "message"}));
    QVERIFY(m_dialogs->shown().at(0).text.startsWith(QStringLiteral("k1ab_")));
}

// Each row lists the answers to the replace question, one for each run of the command, and whether
// the file ends up replaced. Only No leads to a further run; Yes and Cancel both end the command.
void VerificationWindowTest::replaceQuestion_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("replaced");

    const auto yes = int(UserDialogs::Answer::Yes);
    const auto no = int(UserDialogs::Answer::No);
    const auto cancel = int(UserDialogs::Answer::Cancel);
    QTest::newRow("yes") << QList<int>{yes} << true;
    QTest::newRow("cancel") << QList<int>{cancel} << false;
    QTest::newRow("no, then cancel") << QList<int>{no, cancel} << false;
    QTest::newRow("no, then yes") << QList<int>{no, yes} << true;
}

void VerificationWindowTest::replaceQuestion() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, replaced);
    const QString fileName = path("old.txt");
    // Written again for each row, because the row before may have replaced it: after "yes" the
    // file starts with "Quorvel", and "cancel" would then fail although nothing was overwritten.
    QVERIFY(writeFile(fileName, "old report\r\n"));

    // Every run asks for the still empty call (cancelled), then for the file, then whether
    // to replace it: No starts the whole command again.
    for (const int answer : answers) {
        m_dialogs->answerCancel();
        m_dialogs->answerText(fileName);
        m_dialogs->answer(UserDialogs::Answer(answer));
    }
    // Clicked directly and not through writeReport(), which would queue one more file name and
    // leave it unused.
    QTest::mouseClick(m_form3->Button1, Qt::LeftButton);

    // For "no, then yes" this gives input, save, ask, input, save, ask, message. A cancelled
    // command ends without the closing message.
    QStringList expected;
    for (qsizetype run = 0; run < answers.size(); ++run)
        expected << "input"
                 << "save"
                 << "ask";
    if (replaced)
        expected << "message";
    QCOMPARE(shownKinds(*m_dialogs), expected);
    for (const ScriptedDialogs::Shown& shown : m_dialogs->shown()) {
        if (shown.kind == QLatin1String("ask")) {
            QCOMPARE(shown.caption, QStringLiteral("Ostrzeżenie"));
            QCOMPARE(shown.text, kReplaceQuestion);
        }
    }
    // An answer left over would mean that the command stopped before the last scripted run.
    QCOMPARE(m_dialogs->pendingAnswers(), size_t(0));
    QCOMPARE(readFile(fileName).startsWith("Quorvel\r\n"), replaced);
}

// The target folder doesn't exist, so the file can't be opened. The call is set beforehand to keep
// the call box out of the sequence, and the error takes the place of the success message.
void VerificationWindowTest::unwritableReportShowsTheError() {
    m_state->stationCall = "K1AB";
    writeReport(path("no/such/folder/raport.txt"));
    QCOMPARE(shownKinds(*m_dialogs), (QStringList{"save", "message"}));
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Błąd"));
    QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Error);
    QVERIFY(m_form3->ProgressBar1->isHidden());
    QVERIFY(!QFile::exists(path("no/such/folder/raport.txt")));
}

void VerificationWindowTest::markingAnsweredNoChangesNothing() {
    const LogTable before = m_state->log.table();
    // hasFocus() is true only in the active window, hence the wait. The focus is first put on
    // Button4, so finding it on Button1 afterwards shows that answering No moved it.
    m_form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form3.get()));
    m_form3->Button4->setFocus();
    m_dialogs->answer(UserDialogs::Answer::No);
    QTest::mouseClick(m_form3->Button3, Qt::LeftButton);

    QCOMPARE(shownKinds(*m_dialogs), QStringList{"ask"});
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Ostrzeżenie"));
    QCOMPARE(m_dialogs->last().text, kMarkingWarning);
    QVERIFY(m_form4->isHidden());
    QVERIFY(m_form3->Button1->hasFocus());
    QVERIFY(m_state->log.table() == before);
    QVERIFY(m_state->modifiedMark().isEmpty());
    QVERIFY(m_hookCalls.isEmpty());
}

// A mark is always ten characters in these rows: "5.3.03" is six and gets four spaces, "05-03-2003
// r." is cut after the tenth, and an empty text becomes ten spaces. A null text leaves the
// proposed date untouched, while an empty one, which is not null, clears the field.
void VerificationWindowTest::markingMarksEveryWaitingEntry_data() {
    QTest::addColumn<int>("confirm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("mark");

    QTest::newRow("proposed date, OK clicked")
        << int(Confirm::ClickOk) << QString() << QByteArray("05-03-2003");
    QTest::newRow("proposed date, Enter on OK")
        << int(Confirm::EnterOnOk) << QString() << QByteArray("05-03-2003");
    QTest::newRow("short text, Enter in the field")
        << int(Confirm::EnterInField) << QStringLiteral("5.3.03") << QByteArray("5.3.03    ");
    QTest::newRow("long text, OK clicked")
        << int(Confirm::ClickOk) << QStringLiteral("05-03-2003 r.") << QByteArray("05-03-2003");
    QTest::newRow("empty text, Enter in the field")
        << int(Confirm::EnterInField) << QStringLiteral("") << QByteArray("          ");
}

// Goes from the warning through the date dialog to the marks, then compares every row and band
// with a copy taken before.
void VerificationWindowTest::markingMarksEveryWaitingEntry() {
    QFETCH(int, confirm);
    QFETCH(QString, typed);
    QFETCH(QByteArray, mark);
    const LogTable before = m_state->log.table();
    QVERIFY(waitingEntries(before) > 0);

    m_dialogs->answer(UserDialogs::Answer::Yes);
    QTest::mouseClick(m_form3->Button3, Qt::LeftButton);
    QCOMPARE(shownKinds(*m_dialogs), QStringList{"ask"});
    // The click has already returned while the date dialog is open, so the dialog doesn't block
    // and the test can go on to operate it.
    QVERIFY(m_form4->isVisible());
    QCOMPARE(m_form4->Edit1->text(), QStringLiteral("05-03-2003"));
    QVERIFY(QTest::qWaitForWindowActive(m_form4.get()));
    QVERIFY(m_form4->Button1->hasFocus());
    QVERIFY(m_state->log.table() == before); // nothing happens before OK

    if (!typed.isNull()) {
        m_form4->Edit1->setFocus();
        m_form4->Edit1->selectAll();
        // Needed for the empty text: keyClicks() then types nothing, so only this key removes the
        // proposed date.
        QTest::keyClick(m_form4->Edit1, Qt::Key_Delete);
        QTest::keyClicks(m_form4->Edit1, typed);
    }
    switch (Confirm(confirm)) {
    case Confirm::ClickOk:
        QTest::mouseClick(m_form4->Button1, Qt::LeftButton);
        break;
    case Confirm::EnterInField:
        QTest::keyClick(m_form4->Edit1, Qt::Key_Return);
        break;
    case Confirm::EnterOnOk:
        QTest::keyClick(m_form4->Button1, Qt::Key_Return);
        break;
    }

    QVERIFY(m_form4->isHidden());
    QVERIFY(m_form3->isVisible());
    for (int number = 1; number <= LogTable::kRowCount; ++number) {
        for (const Band band : kAllBands) {
            // Entries that were not waiting must keep the mark they had; in the row "short text"
            // only the waiting ones become "5.3.03" with four spaces. The calls may not change in
            // either case.
            const LogRow& was = before.row(number);
            const std::string expected =
                was.isUnverified(band) ? mark.toStdString() : was.verification(band);
            QCOMPARE(m_state->log.table().row(number).verification(band), expected);
            QCOMPARE(m_state->log.table().row(number).call(band), was.call(band));
        }
    }
    QVERIFY(m_state->log.isModified());
    // The table reports one change for the whole marking, not one for each entry, and the main
    // window is not asked for.
    QCOMPARE(m_hookCalls, QStringList{"recompute"});
    QCOMPARE(shownKinds(*m_dialogs), (QStringList{"ask", "message"}));
    QCOMPARE(m_dialogs->last().caption, QStringLiteral("Informacja"));
    QCOMPARE(m_dialogs->last().icon, UserDialogs::Icon::Information);
    QCOMPARE(m_dialogs->last().text,
             QStringLiteral("Informacja o weryfikacji została wprowadzona!"));

    // A report written now lists nothing.
    m_state->stationCall = "K1AB";
    writeReport(path("after.txt"));
    QCOMPARE(readFile(path("after.txt")).count("\r\n"), kLinesWithoutEntries);
}

// Any word other than "frame" and "escape" falls through to the click on Button4, so a new way
// needs a branch of its own in the test.
void VerificationWindowTest::backToTheMainWindow_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Powrót") << "button";
    QTest::newRow("closed through the frame") << "frame";
    QTest::newRow("Esc") << "escape";
}

// All three ways out must give the same two signals, once each and in this order, with no question
// asked. There is no main window here, so the signals stand for what it would be told.
void VerificationWindowTest::backToTheMainWindow() {
    QFETCH(QString, way);
    if (way == "frame")
        m_form3->close();
    else if (way == "escape")
        QTest::keyClick(m_form3.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(m_form3->Button4, Qt::LeftButton);
    QVERIFY(m_form3->isHidden());
    QCOMPARE(m_hookCalls, (QStringList{"all entries", "main window"}));
    QVERIFY(m_dialogs->shown().empty());
}

// Puts the verification window together with a real main window, to check what the signals noted
// elsewhere bring about there: the score filter, the status panel, the figures and the keyboard
// focus.
void VerificationWindowTest::roundTripFromTheMainWindow() {
    QTemporaryDir home;
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"),
                        home.filePath(QStringLiteral("quorvel.csv"))));
    // The main window is built on this state, so the paths must lead to a directory holding the
    // template before form1 is created.
    m_state->paths = ProgramPaths::portable(home.path());
    // A copy kept aside, because the cells are put back after newLog(). It also serves below as
    // the log before marking.
    const LogTable log = m_state->log.table();
    m_form3->hide();
    TForm1 form1(*m_state, *m_dialogs);
    m_state->log.newLog(*m_dialogs);
    setLogCells(m_state->log, [&](LogTable& table) { table = log; });
    form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    // The user left the keyboard on a filter.
    form1.scoreView->RadioButton2->setFocus();
    // Owned by the main window and wired as the program wires them.
    TForm4 dateDialog(&form1);
    // Both dialogs are declared after form1 and so are destroyed before it, leaving its list of
    // children as they go. In the opposite order form1 would delete objects that live on the
    // stack.
    TForm3 verification(*m_state, *m_dialogs, &form1);
    verification.setToday([] { return kToday; });
    connectDateDialog(verification, dateDialog);
    connectVerificationWindow(form1, verification);

    QTest::mouseClick(form1.ToolButtonVerify, Qt::LeftButton);
    QVERIFY(verification.isVisible());
    QVERIFY(form1.isVisible()); // in sight behind the verification window
    QVERIFY(form1.scoreView->RadioButton3->isChecked());
    // A dialog of the main window, as the import, fetch and chase windows: the window manager
    // keeps it above its owner.
    QCOMPARE(verification.windowType(), Qt::Dialog);
    QVERIFY(verification.windowHandle());
    QCOMPARE(verification.windowHandle()->transientParent(), form1.windowHandle());
    // Activation arrives through the event loop, so it is polled for and not compared at once.
    QTRY_COMPARE(QApplication::activeWindow(), &verification);
    const QString verifiedBefore = form1.scoreView->StringGrid2->cellText(0, 4);

    m_dialogs->answer(UserDialogs::Answer::Yes);
    QTest::mouseClick(verification.Button3, Qt::LeftButton);
    QTest::mouseClick(dateDialog.Button1, Qt::LeftButton);
    QCOMPARE(form1.StatusPanel1->text(), QStringLiteral("Modyfikacja"));
    // Once no entry waits, the figure shown with RadioButton3 checked must equal the score of all
    // entries, computed here from the copy made before marking and padded to twelve characters.
    QCOMPARE(
        form1.scoreView->StringGrid2->cellText(0, 4),
        QString::number(computeScore(log, ScoreFilter::All).totals().points()).rightJustified(12));
    // Without this the comparison above would also pass on a sample in which marking makes no
    // difference to the score.
    QVERIFY(form1.scoreView->StringGrid2->cellText(0, 4) != verifiedBefore);

    // Gone behind the main window, "Weryfikacja" brings it to the front again.
    form1.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form1);
    form1.MenuVerify->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), &verification);

    QTest::mouseClick(verification.Button4, Qt::LeftButton);
    QVERIFY(!verification.isVisible());
    QVERIFY(form1.isVisible());
    // Coming back changes the filter from RadioButton3, set on opening, to RadioButton1, not to
    // RadioButton2, which had the keyboard focus before.
    QVERIFY(form1.scoreView->RadioButton1->isChecked());
    QCOMPARE(form1.scoreView->checkedScoreFilter(), ScoreFilter::All);
    // The keyboard is back on the score.
    QTRY_COMPARE(QApplication::activeWindow(), &form1);
    QCOMPARE(QApplication::focusWidget(), form1.scoreView->StringGrid1);
}

// Uses a dialog of its own, not connected to a TForm3, so only its two signals count. Clicking OK
// gives confirmed alone; Enter in the field gives enterPressed as well.
void VerificationWindowTest::onlyEnterInTheDateFieldRunsTheEnterHandler() {
    TForm4 dialog;
    int enters = 0;
    QStringList confirmed;
    connect(&dialog, &TForm4::enterPressed, this, [&] { ++enters; });
    connect(&dialog, &TForm4::confirmed, this, [&](const QString& text) { confirmed << text; });

    dialog.propose(QStringLiteral("01-02-2026"));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QCOMPARE(enters, 0);
    dialog.propose(QStringLiteral("03-04-2026"));
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    QCOMPARE(enters, 1);
    // Each proposed date appears exactly once, so Enter in the field doesn't confirm a second time
    // by way of the OK button.
    QCOMPARE(confirmed, QStringList({"01-02-2026", "03-04-2026"}));
}

QTEST_MAIN(VerificationWindowTest)
#include "VerificationWindowTest.moc"
