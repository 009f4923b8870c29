// SPDX-License-Identifier: GPL-3.0-or-later
// The open log's rules, without a window: what each answer to its questions leaves on disk,
// in the lock and in the unsaved-changes mark; the template never written; a bulk change
// that throws halfway still undoable.
#include "core/LogSession.h"
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using DiskChange = LogSessionQuestions::DiskChange;

// QUORVEL_DATA_DIR has to be a string literal, since the compiler joins it to the file name here.
// The tests read this one file in place instead of a copy, so a test that wrote to it would change
// the input of the others.
const QString kTemplate = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");

// Answers from the test's script, and a record of what was asked.
struct ScriptedAnswers final : LogSessionQuestions {
    // The defaults turn down opening read-only, overwriting and going on after a change on disk. A
    // test that wants one of these to happen has to set the answer first.
    bool readOnly = false;
    bool withoutLock = true;
    bool overwrite = false;
    DiskChange diskChange = DiskChange::Cancel;
    // Question names are kept in the order they were asked. Comparing the whole list therefore
    // catches a missing question, a repeated one and one that should not have come up.
    QStringList asked;

    bool openReadOnly(const QString&, const LogLock&) override {
        asked << "readOnly";
        return readOnly;
    }
    bool goOnWithoutLock(const LogLock&) override {
        asked << "withoutLock";
        return withoutLock;
    }
    void conversionStarts(const QString&) override { asked << "conversion"; }
    bool overwriteNotALog(const QString&, NotALog) override {
        asked << "notALog";
        return overwrite;
    }
    DiskChange changedOnDisk(const QString&) override {
        asked << "changedOnDisk";
        return diskChange;
    }
};

class LogSessionTest : public testing::Test {
protected:
    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A log on disk whose 80 m call of row 1 is `call`.
    QString writeLog(const char* name, const char* call) const {
        // The template is loaded as if it were a log, given one call and saved under the new name.
        // The result has the full set of rows, so a later load of it needs no conversion.
        LogTable table = LoadLog(kTemplate, kTemplate).table;
        table.row(1).call(1) = call;
        SaveLog(table, file(name));
        return file(name);
    }

    // Tries to take the lock a second time. A second LogLock is refused even inside the same
    // process, so a lock held by the session shows up as HeldElsewhere. If the probe does get the
    // lock, it lets go of it when it is destroyed on return, and the log is left unlocked as
    // before.
    bool lockedHere(const QString& log) const {
        LogLock probe(log);
        return probe.tryTake() == LogLock::Outcome::HeldElsewhere;
    }

    QTemporaryDir m_dir;
    ScriptedAnswers m_answers;
};

// The answer to "changed on disk" decides what ends up in the file and in memory.
struct DiskChangeCase {
    // One answer and the state expected after it. Three different calls are in play: SP1AAA is the
    // one loaded, SP2MEM the unsaved edit and SP3DSK the one written by the other program, so the
    // call found afterwards tells which version won.
    const char* name;
    DiskChange answer;
    bool saved;
    const char* callOnDisk;   // row 1's 80 m call in the file afterwards
    const char* callInMemory; // and in the open log
    bool modified;
};

class LogSessionDiskChangeTest : public LogSessionTest,
                                 public testing::WithParamInterface<DiskChangeCase> {};

// With Replace, save() returns true and SP2MEM is in both places. With Reload it returns false,
// because nothing was written, and SP3DSK replaces the edit in memory. With Cancel it returns
// false too, but the two versions stay apart and the log is still marked as modified.
TEST_P(LogSessionDiskChangeTest, TheAnswerDecidesWhatIsKept) {
    const DiskChangeCase& c = GetParam();
    const QString log = writeLog("log.csv", "SP1AAA");
    LogSession session;
    ASSERT_TRUE(session.open(log, kTemplate, m_answers));
    session.table().row(1).call(1) = "SP2MEM";
    session.markModified();
    // Another program writes the file meanwhile.
    LogTable other = LoadLog(log, kTemplate).table;
    // LoadLog and SaveLog work on the file without a session and take no part in the lock here, so
    // the file can change although the session holds it.
    other.row(1).call(1) = "SP3DSK";
    SaveLog(other, log);

    m_answers.diskChange = c.answer;
    EXPECT_EQ(session.save(kTemplate, m_answers), c.saved);
    // The exact list also shows that open() asked nothing and that save() asked once.
    EXPECT_EQ(m_answers.asked, QStringList{"changedOnDisk"});
    EXPECT_EQ(LoadLog(log, kTemplate).table.row(1).call(1), c.callOnDisk);
    EXPECT_EQ(session.table().row(1).call(1), c.callInMemory);
    EXPECT_EQ(session.isModified(), c.modified);
    EXPECT_EQ(session.fileName(), log);
    EXPECT_TRUE(lockedHere(log)) << "the lock goes with the log, also when reloaded";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LogSessionDiskChangeTest,
    testing::Values(DiskChangeCase{"Replace", DiskChange::Replace, true, "SP2MEM", "SP2MEM", false},
                    DiskChangeCase{"Reload", DiskChange::Reload, false, "SP3DSK", "SP3DSK", false},
                    DiskChangeCase{"Cancel", DiskChange::Cancel, false, "SP3DSK", "SP2MEM", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogSessionTest, ALogHeldElsewhereOpensReadOnlyOnlyWhenTheUserSaysSo) {
    const QString first = writeLog("first.csv", "SP1AAA");
    const QString held = writeLog("held.csv", "SP9HLD");
    // Stands for the other program. It stays alive to the end of the test, so held.csv is locked
    // during each of the steps below.
    LogLock otherProgram(held);
    ASSERT_EQ(otherProgram.tryTake(), LogLock::Outcome::Taken);
    LogSession session;
    ASSERT_TRUE(session.open(first, kTemplate, m_answers));

    m_answers.readOnly = false;
    // A no to read-only gives up the whole open. The session must not drop the first log before
    // the new one is settled, or the user would be left with neither.
    EXPECT_FALSE(session.open(held, kTemplate, m_answers));
    EXPECT_EQ(session.fileName(), first) << "the log open before stays, with its lock";
    EXPECT_TRUE(lockedHere(first));
    // Nor does Save As write over it.
    const QByteArray heldBefore = readFile(held);
    // A lock held elsewhere is an error for Save As, not a question: there is no read-only way to
    // write. The bytes are compared as well, since an exception alone would not show that the file
    // was left untouched.
    EXPECT_THROW((void)session.saveAs(held, kTemplate, m_answers), QuorvelError);
    EXPECT_EQ(readFile(held), heldBefore);
    EXPECT_EQ(session.fileName(), first);

    m_answers.readOnly = true;
    ASSERT_TRUE(session.open(held, kTemplate, m_answers));
    EXPECT_TRUE(session.isReadOnly());
    EXPECT_FALSE(lockedHere(first)) << "the log given up is let go";
    // The table can still be edited in a read-only session; it is save() that refuses. The edit is
    // kept in memory and reaches copy.csv below.
    session.table().row(1).call(1) = "SP2MEM";
    const QByteArray before = readFile(held);
    EXPECT_THROW((void)session.save(kTemplate, m_answers), QuorvelError);
    EXPECT_EQ(readFile(held), before);

    // Saved under another name it is an ordinary log again.
    ASSERT_TRUE(session.saveAs(file("copy.csv"), kTemplate, m_answers));
    EXPECT_FALSE(session.isReadOnly());
    EXPECT_TRUE(lockedHere(file("copy.csv")));
    EXPECT_EQ(LoadLog(file("copy.csv"), kTemplate).table.row(1).call(1), "SP2MEM");
}

TEST_F(LogSessionTest, AFileThatWasNotALogIsWrittenOnlyAfterAYes) {
    const QByteArray adif = "<CALL:5>SP1AA<EOR>\r\n";
    ASSERT_TRUE(writeFile(file("notes.adi"), adif));
    LogSession session;
    // Opening a file that is not a log asks nothing. The question comes at the first save, when
    // the original text would be lost.
    ASSERT_TRUE(session.open(file("notes.adi"), kTemplate, m_answers));

    m_answers.overwrite = false;
    EXPECT_FALSE(session.save(kTemplate, m_answers));
    EXPECT_EQ(readFile(file("notes.adi")), adif);
    m_answers.overwrite = true;
    EXPECT_TRUE(session.save(kTemplate, m_answers));
    EXPECT_TRUE(fileHoldsLog(file("notes.adi")));
    // Two saves gave two questions, so a no is not remembered. The yes turned the file into a log.
    EXPECT_EQ(m_answers.asked, (QStringList{"notALog", "notALog"}));

    // Save As onto another such file asks too, and a no keeps the log where it was.
    ASSERT_TRUE(writeFile(file("other.txt"), "plain text\n"));
    m_answers.overwrite = false;
    EXPECT_FALSE(session.saveAs(file("other.txt"), kTemplate, m_answers));
    EXPECT_EQ(readFile(file("other.txt")), "plain text\n");
    EXPECT_EQ(session.fileName(), file("notes.adi"));
    EXPECT_TRUE(lockedHere(file("notes.adi")));
}

TEST_F(LogSessionTest, TheTemplateIsReadAsANewLogAndNeverWritten) {
    LogSession session;
    ASSERT_TRUE(session.open(kTemplate, kTemplate, m_answers));
    // An empty file name marks a log that has no file yet. Opening the template has to give the
    // same state as newFromTemplate(), otherwise a plain save would go to the template.
    EXPECT_TRUE(session.fileName().isEmpty());
    session.newFromTemplate(kTemplate, m_answers);
    EXPECT_TRUE(session.fileName().isEmpty());
    const QByteArray before = readFile(kTemplate);
    EXPECT_THROW((void)session.saveAs(kTemplate, kTemplate, m_answers), QuorvelError);
    // The log name is empty here, as for a new log. The template must be refused even when there
    // is no open log to compare with.
    EXPECT_THROW(LogSession::refuseAsOutput(kTemplate, {}, kTemplate), QuorvelError);
    EXPECT_EQ(readFile(kTemplate), before);
    EXPECT_TRUE(m_answers.asked.isEmpty());
}

TEST_F(LogSessionTest, OutputIsRefusedOverTheLogByAnyName) {
    const QString log = writeLog("log.csv", "SP1AAA");
    // The second entry is the same path with a needless "./" in it, so comparing the names as
    // plain text would miss it. The hard link goes further: its path has nothing in common with
    // the log's, and only the identity of the file gives it away.
    QStringList outs{log, m_dir.path() + "/./log.csv"};
    ASSERT_TRUE(makeHardLink(log, file("hard.csv")));
    outs << file("hard.csv");
    // Symbolic links cannot be made on every system, so this name joins the list only when the
    // link was created.
    if (makeSymbolicLink(log, file("link.csv")))
        outs << file("link.csv");
    for (const QString& out : outs)
        EXPECT_THROW(LogSession::refuseAsOutput(out, log, kTemplate), QuorvelError)
            << out.toStdString();
    // A name that leads to neither the log nor the template passes, even though no such file
    // exists yet.
    EXPECT_NO_THROW(LogSession::refuseAsOutput(file("report.txt"), log, kTemplate));
}

TEST_F(LogSessionTest, ASaveWithBackupKeepsTheFileAsItWas) {
    const QString log = writeLog("log.csv", "SP1AAA");
    const QByteArray before = readFile(log);
    LogSession session;
    ASSERT_TRUE(session.open(log, kTemplate, m_answers));
    session.table().row(1).call(1) = "SP2NEW";
    ASSERT_TRUE(session.save(kTemplate, m_answers, LogSession::Backup::Keep));
    EXPECT_EQ(readFile(backupFileNameFor(log)), before);
    EXPECT_EQ(LoadLog(log, kTemplate).table.row(1).call(1), "SP2NEW");
}

TEST_F(LogSessionTest, ABulkChangeThatThrowsHalfwayCanStillBeTakenBack) {
    const QString log = writeLog("log.csv", "SP1AAA");
    LogSession session;
    ASSERT_TRUE(session.open(log, kTemplate, m_answers));
    // A copy of the table, not a reference to it, so it keeps the loaded state for the comparison
    // after undo().
    const LogTable loaded = session.table();

    // A change that alters nothing returns false and leaves neither an undo point nor the modified
    // mark.
    EXPECT_FALSE(session.applyBulkChange([](LogTable&) {}));
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.isModified());

    // The function never returns, yet row 2 is already changed. The undo point and the mark must
    // therefore not depend on the change finishing, and the exception still has to reach the
    // caller.
    EXPECT_THROW(session.applyBulkChange([](LogTable& table) {
        table.row(2).call(1) = "SP4HLF";
        throw QuorvelError(QuorvelError::Kind::Io, QStringLiteral("przerwano"));
    }),
                 QuorvelError);
    EXPECT_TRUE(session.isModified());
    ASSERT_TRUE(session.canUndo());
    EXPECT_TRUE(session.undo());
    EXPECT_TRUE(session.table() == loaded);
    // There is one step back: undo() uses up the point it restores.
    EXPECT_FALSE(session.canUndo());
    EXPECT_TRUE(session.isModified()) << "the file may hold the change by now";

    // Loading another log forgets the undo point: it belongs to the log it was taken on.
    EXPECT_TRUE(session.applyBulkChange([](LogTable& table) { table.row(3).call(1) = "SP5X"; }));
    ASSERT_TRUE(session.reload(kTemplate, m_answers));
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.isModified());
}

TEST_F(LogSessionTest, AFailedLoadKeepsTheOpenLogAndItsLock) {
    const QString log = writeLog("log.csv", "SP1AAA");
    LogSession session;
    ASSERT_TRUE(session.open(log, kTemplate, m_answers));
    // The file turns into a folder: reading it fails.
    ASSERT_TRUE(QFile::remove(log));
    // A folder under the log's name makes the read fail while the path still exists. The session
    // has to keep its table and lock until the new load has succeeded.
    ASSERT_TRUE(QDir().mkdir(log));
    EXPECT_THROW((void)session.reload(kTemplate, m_answers), QuorvelError);
    EXPECT_EQ(session.fileName(), log);
    EXPECT_EQ(session.table().row(1).call(1), "SP1AAA");
    EXPECT_TRUE(lockedHere(log));
}

} // namespace
