// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and a log it shares with other programs: the lock message with its
// read-only offer, the changed-on-disk question, consent before writing over a file that
// was not a log, the template never written, and the undo of the last bulk change.
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/LogLock.h"
#include "core/Settings.h"
#include "forms/ChaseWindow.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit7.h"
#include "forms/quorvel_user.h"
#include "forms/wprowadzanie_danych.h"
#include "services/FetchedImport.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using Answer = UserDialogs::Answer;

// Loads the shipped template both as the log and as the template, so the rows keep their labels,
// and then sets a single cell: row 1, band 3. The tests tell logs apart by that cell, for example
// "SP1LST" against "SP2NMD".
LogTable logWith(const char* call) {
    LogTable table = LoadLog(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"),
                             QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"))
                         .table;
    table.row(1).call(3) = call;
    return table;
}

} // namespace

// Drives the main window over a log file in a temporary folder and checks what it asks, refuses
// and writes. A test puts files in place, may hold a LogLock of its own to play the other program,
// queues answers in m_dialogs, triggers a command, and then reads back the dialogs shown, the log
// in m_state and the bytes on disk. Answers have to be queued before the command that asks for
// them, because the dialogs reply from the script.
class LogOwnershipWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLogHeldElsewhereIsOfferedReadOnly_data();
    void aLogHeldElsewhereIsOfferedReadOnly();
    void aReadOnlyLogSaysSoWhereverItWouldChange();
    void aFileChangedOnDiskIsNotOverwrittenUnasked_data();
    void aFileChangedOnDiskIsNotOverwrittenUnasked();
    void aFileThatWasNotALogNeedsAYes();
    void saveAsOntoTheTemplateIsRefused();
    void noOutputFileReplacesTheLogOrTheTemplate_data();
    void noOutputFileReplacesTheLogOrTheTemplate();
    void aLogNamedAtStartIsTheOnlyOneLoaded_data();
    void aLogNamedAtStartIsTheOnlyOneLoaded();
    void decliningReadOnlyAtStartNamesNoLog();
    void undoTakesTheLastImportBack();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    TForm1& startForm();
    // The log named in the settings, loaded at start.
    void startWithLog(const LogTable& table);
    // Changes the log directly rather than through a window, so it also works on a log whose
    // editing commands are switched off.
    void makeUnsavedChange();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    // Declared after the state and the dialogs it is built on, so it is destroyed before them even
    // if cleanup() has not reset it.
    std::unique_ptr<TForm1> m_form;
};

// QtTest calls this before each test function and each data row, so no row sees the files, answers
// or log of the one before. The template is copied in because the window looks for it in this
// folder at start.
void LogOwnershipWindowTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    // A fresh object drops both the answers a previous row left unused and the list of dialogs it
    // had shown.
    m_dialogs = ScriptedDialogs{};
}

void LogOwnershipWindowTest::cleanup() {
    // The window goes first: it works on the log that the next line detaches from its file.
    m_form.reset();
    m_state->log.forgetFile(); // its lock file goes before its folder
    m_home.reset();
}

// Questions about the last log come up before this returns, so a test that expects one queues its
// answer beforehand, as decliningReadOnlyAtStartNamesNoLog() does.
TForm1& LogOwnershipWindowTest::startForm() {
    m_form = std::make_unique<TForm1>(*m_state, m_dialogs);
    m_form->show();
    return *m_form;
}

// Writes the log and a settings file naming it, and leaves it to the starting window to load it.
// Both files must exist before startForm(). The checks at the end make sure that the later dialog
// counts of a test start from zero.
void LogOwnershipWindowTest::startWithLog(const LogTable& table) {
    SaveLog(table, homeFile("log.csv"));
    Settings settings;
    settings.logFileName = homeFile("log.csv");
    WriteSettings(m_state->settingsPath(), settings);
    startForm();
    QVERIFY(m_dialogs.shown().empty());
    QCOMPARE(m_state->log.fileName(), homeFile("log.csv"));
}

// Touches row 5, band 1, which logWith() leaves alone. A test can therefore see separately whether
// this edit and the call in row 1, band 3 survived.
void LogOwnershipWindowTest::makeUnsavedChange() {
    setLogCells(
        m_state->log, [](LogTable& table) { table.row(5).call(1) = "JA1XX"; }, Mark::Modified);
}

void LogOwnershipWindowTest::aLogHeldElsewhereIsOfferedReadOnly_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("cancel") << false;
}

// With Yes the held log is loaded but cannot be saved in place; with No nothing is loaded at all.
void LogOwnershipWindowTest::aLogHeldElsewhereIsOfferedReadOnly() {
    QFETCH(bool, readOnly);
    const QString held = homeFile("held.csv");
    SaveLog(logWith("DL1AA"), held);
    const QByteArray onDisk = readFile(held);
    // A second lock object in the same process is enough to make the window find the file taken.
    // It has to stay alive to the end of the test, since it stands for the program that has the
    // log open.
    LogLock elsewhere(held);
    QCOMPARE(elsewhere.tryTake(), LogLock::Outcome::Taken);

    TForm1& form = startForm();
    // Two answers for two dialogs in turn: the path for the file dialog, then Yes or No for the
    // read-only offer.
    m_dialogs.answerText(held);
    m_dialogs.answer(readOnly ? Answer::Yes : Answer::No);
    form.OpenLog();

    // Entry 0 is the file dialog, so the question is entry 1.
    QCOMPARE(m_dialogs.shown().at(1).kind, QStringLiteral("ask"));
    const QString question = m_dialogs.shown().at(1).text;
    QVERIFY2(question.contains(QStringLiteral("jest otwarty gdzie indziej")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("tylko do odczytu")), qPrintable(question));
    // The message names the process that holds the lock. Here that is the test itself, because
    // `elsewhere` was taken by this very process.
    QVERIFY(question.contains(QString::number(QCoreApplication::applicationPid())));
    if (!readOnly) {
        // Declining must not leave half a log behind: there is no file name, and the cell that
        // would hold "DL1AA" is empty.
        QVERIFY(m_state->log.fileName().isEmpty());
        QVERIFY(m_state->log.table().row(1).call(3).empty());
        return;
    }
    QCOMPARE(m_state->log.table().row(1).call(3), std::string("DL1AA"));
    QVERIFY(m_state->log.isReadOnly());
    // It shows, and what would change the log is off, saying why; Save As stays the way out.
    const QString mark = QStringLiteral("tylko do odczytu");
    QVERIFY2(form.windowTitle().contains(mark), qPrintable(form.windowTitle()));
    QVERIFY2(form.StatusPanel2->text().contains(mark), qPrintable(form.StatusPanel2->text()));
    QVERIFY(!form.MenuImport->isEnabled());
    QVERIFY(!form.ToolButtonImport->isEnabled());
    QVERIFY(form.ToolButtonImport->toolTip().contains(mark));
    QVERIFY(!form.MenuUndo->isEnabled());
    QVERIFY(form.MenuSaveAs->isEnabled());
    // A second window on the same AppState finds the log read-only without being told by the main
    // window.
    TForm3 verification(*m_state, m_dialogs);
    verification.show();
    QVERIFY(!verification.Button3->isEnabled());
    QVERIFY(verification.Button3->toolTip().contains(mark));
    QVERIFY(verification.Button1->isEnabled()); // the report only reads the log

    m_dialogs.clearShown();
    // The edit bypasses the disabled commands so that Save has something to write.
    // QAction::trigger() does nothing on a disabled action, so the message that follows also shows
    // that Save stays enabled on a read-only log.
    makeUnsavedChange();
    form.MenuSave->trigger();
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("message"));
    QVERIFY2(m_dialogs.last().text.contains(QStringLiteral("tylko do odczytu")),
             qPrintable(m_dialogs.last().text));
    // A refused save leaves the file byte for byte as it was and keeps the modified mark, so the
    // user can still take the change elsewhere with Save As.
    QCOMPARE(readFile(held), onDisk);
    QVERIFY(m_state->log.isModified());
}

void LogOwnershipWindowTest::aReadOnlyLogSaysSoWhereverItWouldChange() {
    const QString held = homeFile("held.csv");
    SaveLog(logWith("DL1AA"), held);
    LogLock elsewhere(held);
    QCOMPARE(elsewhere.tryTake(), LogLock::Outcome::Taken);
    TForm1& form = startForm();
    m_dialogs.answerText(held);
    m_dialogs.answer(Answer::Yes);
    form.OpenLog();
    QVERIFY(m_state->log.isReadOnly());
    // A copy of the whole table, compared after the entry dialog and again at the end, so a change
    // to any cell is noticed and not just one to the cell a window was aimed at.
    const LogTable before = m_state->log.table();
    const QString mark = QStringLiteral("tylko do odczytu");

    // The band list names it in its title and status line.
    TForm10 bandList(*m_state, m_dialogs, &form);
    TForm2 entry(*m_state, m_dialogs, bandList.bandList(), bandList);
    // Without this connection the editRequested signal sent below would not open the entry dialog.
    connectEntryDialog(bandList, entry);
    QVERIFY(bandList.buildList(3, SlotKind::Entity));
    QVERIFY2(bandList.windowTitle().contains(mark), qPrintable(bandList.windowTitle()));
    QVERIFY2(bandList.panelText(4).contains(mark), qPrintable(bandList.panelText(4)));
    // Enter in the entry dialog is refused, saying why.
    bandList.show();
    emit bandList.editRequested();
    QVERIFY(entry.isVisible());
    entry.Edit1->setText(QStringLiteral("SP1ABC"));
    m_dialogs.clearShown();
    // Exactly one message is expected, and the table must still equal the copy: the call typed
    // into Edit1 is not written first and taken back later.
    QTest::keyClick(entry.Edit1, Qt::Key_Return);
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QVERIFY2(m_dialogs.last().text.contains(mark), qPrintable(m_dialogs.last().text));
    QVERIFY(m_state->log.table() == before);

    // The chase list reads, but moves nothing into the log.
    const QString adif = homeFile("all.adi");
    // One ADIF record after the end of the header; the number in a tag is the length of its value,
    // as in CALL:5 for "JA1AA". The log holds just DL1AA on 20m, so this contact offers the chase
    // list something to move.
    QVERIFY(writeFile(adif, "<EOH>\r\n<CALL:5>JA1AA <BAND:3>20m <DXCC:3>339 <CQZ:2>25 "
                            "<QSL_RCVD:1>Y <EOR>\r\n"));
    ChaseWindow chase(*m_state, m_dialogs, &form);
    chase.FileEdit->setText(adif);
    QVERIFY(chase.readFile());
    // The list has entries, so the disabled button below is not explained by there being nothing
    // to move.
    QVERIFY(!chase.shownSlots().empty());
    QVERIFY(!chase.MoveButton->isEnabled());
    QVERIFY(chase.MoveButton->toolTip().contains(mark));

    // A download reaches the import window, which previews it but does not import it.
    TForm7 import(*m_state, m_dialogs, &form);
    // Starts as true, so the check after showDownload() fails if the timer callback never ran.
    bool importOn = true;
    QString importTip;
    // Armed before showDownload(), because the checks after that call need the callback to have
    // run within it. The callback notes the state of the button and then closes the window.
    QTimer::singleShot(0, &import, [&] {
        importOn = import.Button2->isEnabled();
        importTip = import.Button2->toolTip();
        import.close();
    });
    FetchOutcome download;
    download.records = 1;
    download.file = adif;
    import.showDownload(
        FetchedImport(ConfirmationService::Lotw, QStringLiteral("SP9ABC"), download));
    QVERIFY(!importOn);
    QVERIFY2(importTip.contains(mark), qPrintable(importTip));
    QVERIFY(m_state->log.table() == before);
}

void LogOwnershipWindowTest::aFileChangedOnDiskIsNotOverwrittenUnasked_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("overwrite") << int(Answer::Yes);
    QTest::newRow("load from disk") << int(Answer::No);
    QTest::newRow("cancel") << int(Answer::Cancel);
}

// Memory and disk are made to differ in separate cells: the window has "JA1XX" in row 5, the file
// a verification in row 1. The result then shows which side won, and that the two are not merged.
void LogOwnershipWindowTest::aFileChangedOnDiskIsNotOverwrittenUnasked() {
    QFETCH(int, answer);
    startWithLog(logWith("DL1AA"));
    makeUnsavedChange();
    // Another program marks the log in between (as quorvel-cli verify would).
    LogTable marked = logWith("DL1AA");
    marked.row(1).verification(3) = "02-02-2026";
    // Written straight to the path and not through m_state->log, so the window learns of it only
    // by looking at the file when it saves.
    SaveLog(marked, homeFile("log.csv"));

    m_dialogs.answer(Answer(answer));
    m_form->MenuSave->trigger();

    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QVERIFY2(m_dialogs.last().text.contains(QStringLiteral("zmienił się na dysku")),
             qPrintable(m_dialogs.last().text));
    const LogTable onDisk = LoadLog(homeFile("log.csv"), m_state->templatePath()).table;
    switch (Answer(answer)) {
    // Memory replaces the file as a whole, so the verification set by the other program is gone
    // from disk.
    case Answer::Yes:
        QVERIFY(onDisk == m_state->log.table());
        QCOMPARE(onDisk.row(5).call(1), std::string("JA1XX"));
        QVERIFY(!m_state->log.isModified());
        break;
    // The file replaces memory, so "JA1XX" is dropped and nothing is left to save.
    case Answer::No:
        QVERIFY(onDisk == marked);
        QVERIFY(m_state->log.table() == marked);
        QVERIFY(!m_state->log.isModified());
        break;
    // Neither side moves: the edit stays in memory, still marked as unsaved. The question stays
    // open too, which is why the second save below leaves this case out.
    case Answer::Cancel:
        QVERIFY(onDisk == marked);
        QCOMPARE(m_state->log.table().row(5).call(1), std::string("JA1XX"));
        QVERIFY(m_state->log.isModified());
        break;
    }
    // After the answer the window knows the file as it is: the next save asks nothing.
    if (Answer(answer) != Answer::Cancel) {
        m_dialogs.clearShown();
        // The save or reload above left the log unmodified, so a new edit gives the second save
        // something to write.
        makeUnsavedChange();
        m_form->MenuSave->trigger();
        QVERIFY(m_dialogs.shown().empty());
    }
}

// Opening a file that is not a log is allowed; what needs consent is the first write over it.
void LogOwnershipWindowTest::aFileThatWasNotALogNeedsAYes() {
    const QString adif = homeFile("contacts.adi");
    QVERIFY(writeFile(adif, "<CALL:4>SP1A <EOR>\r\n"));
    TForm1& form = startForm();
    m_dialogs.answerText(adif);
    form.OpenLog();
    makeUnsavedChange();

    m_dialogs.clearShown();
    // No leaves the contacts untouched and is not remembered: the next Save asks again, and the
    // Yes queued for it turns the file into a log.
    m_dialogs.answer(Answer::No);
    form.MenuSave->trigger();
    QVERIFY2(m_dialogs.last().text.contains(QStringLiteral("nie był dziennikiem")),
             qPrintable(m_dialogs.last().text));
    QCOMPARE(readFile(adif), QByteArray("<CALL:4>SP1A <EOR>\r\n"));

    m_dialogs.answer(Answer::Yes);
    form.MenuSave->trigger();
    QVERIFY(fileHoldsLog(adif));
    QVERIFY(!m_state->log.isModified());
}

// A new log has no file name, so Save As asks for the call sign and then for the target. Choosing
// the template must end in a message with the template unchanged, under its own name and through a
// link.
void LogOwnershipWindowTest::saveAsOntoTheTemplateIsRefused() {
    TForm1& form = startForm();
    form.NewLog();
    makeUnsavedChange();
    const QByteArray templateBytes = readFile(homeFile("quorvel.csv"));
    const QString link = homeFile("link.csv");
    // A symbolic link where the system makes them for a test, else a hard link.
    QVERIFY(makeSymbolicLink(homeFile("quorvel.csv"), link) ||
            makeHardLink(homeFile("quorvel.csv"), link));
    // The link has another name for the same file, so comparing path texts would not recognise it.
    for (const QString& target : {homeFile("quorvel.csv"), link}) {
        m_dialogs.clearShown();
        m_dialogs.answerText(QStringLiteral("sp9abc"));
        m_dialogs.answerText(target);
        // The refusal ends the command: the message is the last dialog, not a second file dialog.
        QVERIFY(!form.SaveAsCommand());
        QCOMPARE(m_dialogs.last().kind, QStringLiteral("message"));
        QVERIFY2(m_dialogs.last().text.contains(QStringLiteral("szablonem dziennika")),
                 qPrintable(m_dialogs.last().text));
        QCOMPARE(readFile(homeFile("quorvel.csv")), templateBytes);
    }
}

// Two commands with four targets each give eight rows. The "./" and link rows reach the log under
// another spelling, so a plain comparison of names would let them through.
void LogOwnershipWindowTest::noOutputFileReplacesTheLogOrTheTemplate_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");
    const QString log = QStringLiteral("jest samym dziennikiem");
    const QString templ = QStringLiteral("szablonem dziennika");
    for (const QString& command : {QStringLiteral("report"), QStringLiteral("print")}) {
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + " over the log") << command << QStringLiteral("log.csv") << log;
        QTest::newRow(name + " over the log spelled otherwise")
            << command << QStringLiteral("./log.csv") << log;
        QTest::newRow(name + " over a link to the log")
            << command << QStringLiteral("link.csv") << log;
        QTest::newRow(name + " over the template")
            << command << QStringLiteral("quorvel.csv") << templ;
    }
}

// The report's save dialog and the print dialog's "print to file" name files like any other:
// neither may be the log or the template, which stay byte for byte as they were.
void LogOwnershipWindowTest::noOutputFileReplacesTheLogOrTheTemplate() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    startWithLog(logWith("DL1AA"));
    QVERIFY(makeSymbolicLink(homeFile("log.csv"), homeFile("link.csv")) ||
            makeHardLink(homeFile("log.csv"), homeFile("link.csv")));
    const QByteArray logBytes = readFile(homeFile("log.csv"));
    const QByteArray templateBytes = readFile(homeFile("quorvel.csv"));
    // Set in advance so that neither command stops to ask for the call sign; the one scripted
    // answer is then the output file.
    m_state->stationCall = "SP9ABC";
    // QDir::filePath() joins the parts without tidying them, so "./log.csv" keeps its "./" on the
    // way to the window.
    const QString chosen = QDir(m_home->path()).filePath(target);
    if (command == QLatin1String("report")) {
        TForm3 verification(*m_state, m_dialogs);
        m_dialogs.answerText(chosen);
        verification.Button1Click();
    } else {
        m_dialogs.answerPrintToFile(chosen);
        m_form->Wydruk1Click();
    }
    QCOMPARE(m_dialogs.last().kind, QStringLiteral("message"));
    QVERIFY2(m_dialogs.last().text.contains(refusal), qPrintable(m_dialogs.last().text));
    QCOMPARE(readFile(homeFile("log.csv")), logBytes);
    QCOMPARE(readFile(homeFile("quorvel.csv")), templateBytes);
}

// The undo holds one step: it is off before the import, on after it, and off again once used.
void LogOwnershipWindowTest::undoTakesTheLastImportBack() {
    startWithLog(logWith("DL1AA"));
    const LogTable before = m_state->log.table();
    QVERIFY(!m_form->MenuUndo->isEnabled());

    TForm7 importWindow(*m_state, m_dialogs, m_form.get());
    importWindow.Edit1->setText(QStringLiteral(QUORVEL_DATA_DIR "/sample.adi"));
    importWindow.Button2Click();
    QVERIFY(!(m_state->log.table() == before));
    QVERIFY(m_form->MenuUndo->isEnabled());

    m_form->MenuUndo->trigger();
    QVERIFY(m_state->log.table() == before);
    // The table equals the file again, yet the log counts as modified, because the undo is a
    // change in its own right.
    QVERIFY(m_state->log.isModified());
    QVERIFY(!m_form->MenuUndo->isEnabled());
}

void LogOwnershipWindowTest::aLogNamedAtStartIsTheOnlyOneLoaded_data() {
    QTest::addColumn<bool>("namedLogHeld");
    QTest::newRow("the last log is held elsewhere") << false;
    QTest::newRow("the named log is held elsewhere") << true;
}

// The settings name last.csv while the caller names named.csv, and one of the two is locked. If
// last.csv is locked, no question may appear, as that log is not wanted; if named.csv is locked,
// exactly one question appears and the log opens read-only.
void LogOwnershipWindowTest::aLogNamedAtStartIsTheOnlyOneLoaded() {
    QFETCH(bool, namedLogHeld);
    SaveLog(logWith("SP1LST"), homeFile("last.csv"));
    SaveLog(logWith("SP2NMD"), homeFile("named.csv"));
    Settings settings;
    settings.logFileName = homeFile("last.csv");
    WriteSettings(m_state->settingsPath(), settings);
    LogLock elsewhere(homeFile(namedLogHeld ? "named.csv" : "last.csv"));
    QCOMPARE(elsewhere.tryTake(), LogLock::Outcome::Taken);

    m_dialogs.answer(Answer::Yes); // read-only, where asked
    // Given a log name, the constructor leaves the last log alone. The empty dialog list right
    // after it proves that a locked last.csv was not even asked about.
    m_form = std::make_unique<TForm1>(*m_state, m_dialogs, nullptr, homeFile("named.csv"));
    QVERIFY(m_dialogs.shown().empty());
    m_form->show();
    m_form->openLogFile(homeFile("named.csv"));

    // One question at most, and only about the log the user named.
    QCOMPARE(m_dialogs.shown().size(), size_t(namedLogHeld ? 1 : 0));
    if (namedLogHeld)
        QVERIFY(m_dialogs.last().text.contains(QDir::toNativeSeparators(homeFile("named.csv"))));
    QCOMPARE(m_state->log.fileName(), homeFile("named.csv"));
    // The call tells the two files apart: "SP1LST" here would mean that the last log had been
    // loaded.
    QCOMPARE(m_state->log.table().row(1).call(3), std::string("SP2NMD"));
    QCOMPARE(m_state->log.isReadOnly(), namedLogHeld);
}

void LogOwnershipWindowTest::decliningReadOnlyAtStartNamesNoLog() {
    SaveLog(logWith("SP1LST"), homeFile("log.csv"));
    Settings settings;
    settings.logFileName = homeFile("log.csv");
    WriteSettings(m_state->settingsPath(), settings);
    LogLock elsewhere(homeFile("log.csv"));
    QCOMPARE(elsewhere.tryTake(), LogLock::Outcome::Taken);

    // Queued before startForm(), since the question comes up during the start.
    m_dialogs.answer(Answer::No);
    TForm1& form = startForm();

    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    // The bare program name, the empty status panel and the disabled Save agree with the empty
    // file name: after a No the window is as if no log had been set.
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(form.StatusPanel2->text().isEmpty());
    QVERIFY(m_state->log.fileName().isEmpty());
    QVERIFY(!form.MenuSave->isEnabled());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(LogOwnershipWindowTest)
#include "LogOwnershipWindowTest.moc"
