// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost from the command line: two writers on one log each take effect or are
// refused; every write that would destroy something is refused before anything is written.
#include "CliRunner.h"
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/LogLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// The shared originals are only read or copied. Tests change their copies under the temporary
// root, which lets kSample serve as the reference for an untouched log.
const QString kSample = QStringLiteral(QUORVEL_DATA_DIR "/sample.csv");
const QString kSampleAdif = QStringLiteral(QUORVEL_DATA_DIR "/sample.adi");

// Sets up a root folder with a filled log and an ADIF file, and a separate home inside it with the
// template. Most tests take a snapshot of both folders with disk(), run commands and compare, so a
// stray backup, lock or temporary file shows up as well as a changed log. Unlike in the import
// tests, the log is not in the home, so "log.csv" and "home/quorvel.csv" are files in different
// folders.
class LogOwnership : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkdir("home"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), file("home/quorvel.csv")));
        ASSERT_TRUE(QFile::copy(kSample, file("log.csv")));
        ASSERT_TRUE(QFile::copy(kSampleAdif, file("in.adi")));
    }

    QString file(const QString& name) const { return m_root.filePath(name); }
    QString templatePath() const { return file("home/quorvel.csv"); }
    QStringList withHome(const QStringList& arguments) const {
        return QStringList{QStringLiteral("--home"), file("home")} + arguments;
    }

    // Every file under the root, with its bytes.
    std::map<QString, QByteArray> disk() const {
        std::map<QString, QByteArray> files;
        for (const char* folder : {"", "home/"})
            for (const QString& name :
                 QDir(file(QString::fromLatin1(folder))).entryList(QDir::Files | QDir::Hidden))
                files[QString::fromLatin1(folder) + name] =
                    readFile(file(QString::fromLatin1(folder) + name));
        return files;
    }

    QTemporaryDir m_root;
};

// One command that must be refused. The name becomes part of the test name, so it must be unique
// and hold only letters, digits and underscores.
struct RefusalCase {
    const char* name;
    // Prepares the files; gets the root folder's file-name maker.
    std::function<void(const std::function<QString(const char*)>&)> prepare;
    QStringList arguments; // "@" + name stands for that file under the root
    const char* says;      // part of the one line on stderr
};

class Refusals : public LogOwnership, public testing::WithParamInterface<RefusalCase> {};

// Prepares the case, takes the snapshot, runs the command and expects status 1, a message of one
// line and the same files with the same bytes as before.
TEST_P(Refusals, WriteNothingAndSayWhy) {
    const RefusalCase& c = GetParam();
    const auto path = [&](const char* name) { return file(QString::fromLatin1(name)); };
    // Cases that work on the files from SetUp alone pass {} here, which makes an empty function
    // that must not be called.
    if (c.prepare)
        c.prepare(path);
    // ASSERT and GTEST_SKIP inside prepare only return from that function, so without this check
    // the test would go on with files that were never made.
    if (IsSkipped() || HasFatalFailure())
        return;
    // The text after "@" is appended to the root as it stands, so "@./log.csv" keeps its "./" and
    // names the log by a different path.
    QStringList arguments;
    for (const QString& argument : c.arguments)
        arguments << (argument.startsWith(u'@') ? file(argument.mid(1)) : argument);
    // Taken after prepare, so the files a case makes for itself belong to the expected state.
    const auto before = disk();
    const CliResult result = runCli(withHome(arguments));
    EXPECT_EQ(result.exitCode, 1) << result.out.toStdString();
    EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << result.err.toStdString();
    EXPECT_EQ(disk(), before);
}

// Throws because an ASSERT in a helper would only leave the helper. The exception ends the
// preparation and the test, and GoogleTest reports it as a failure.
void writeAs(const QString& fileName, const QByteArray& bytes) {
    if (!writeFile(fileName, bytes))
        throw std::runtime_error("cannot write test file");
}

// Parts of the two refusals that many cases share: the file is not a log, and the file is the log
// template. The second holds even with --force, as the "new" cases show.
const char* kNotALog = "nie jest dziennikiem";
const char* kTemplate = "jest szablonem dziennika";

// The cases fall into groups: input that is no log, writing over the template, writing over the
// log itself through another command's output, a file that is not a regular one, and a damaged
// template. The output cases repeat the same target by its plain name, by another spelling and
// through links, as comparing path strings would miss the last two.
INSTANTIATE_TEST_SUITE_P(
    Commands, Refusals,
    testing::Values(
        RefusalCase{"VerifyOfAnAdifFile", {}, {"verify", "@in.adi", "--date", "x"}, kNotALog},
        RefusalCase{"VerifyOfUtf16",
                    [](const auto& path) {
                        // A byte order mark, then each byte followed by a zero, which is how
                        // UTF-16 little-endian stores ASCII text. The length 2 is given for the
                        // mark, and 300 bytes of the sample become 2 + 600 = 602.
                        QByteArray utf16("\xFF\xFE", 2);
                        for (const char c : readFile(kSample).left(300))
                            utf16.append(c).append('\0');
                        writeAs(path("utf16.csv"), utf16);
                    },
                    {"verify", "@utf16.csv", "--date", "x"},
                    kNotALog},
        RefusalCase{"VerifyOfCrOnlyLines",
                    [](const auto& path) {
                        // No "\n" is left in the file, so code that splits at "\n" would see the
                        // whole log as a single line.
                        writeAs(path("cr.csv"), readFile(kSample).replace("\r\n", "\r"));
                    },
                    {"verify", "@cr.csv", "--date", "x"},
                    kNotALog},
        RefusalCase{"ImportIntoBinary",
                    [](const auto& path) { writeAs(path("bin.csv"), QByteArray(5000, '\0')); },
                    {"import", "@bin.csv", "@in.adi"},
                    kNotALog},
        RefusalCase{
            "ImportIntoTheTemplate", {}, {"import", "@home/quorvel.csv", "@in.adi"}, kTemplate},
        RefusalCase{"NewOverAnExistingLog", {}, {"new", "@log.csv"}, "już istnieje"},
        RefusalCase{"NewOverTheTemplate", {}, {"new", "@home/quorvel.csv", "--force"}, kTemplate},
        RefusalCase{"NewOverAHardLinkToTheTemplate",
                    [](const auto& path) {
                        // A hard link has no target to follow: its path is as real as the
                        // template's. Only the identity of the file on disk tells that writing
                        // here would hit the template.
                        ASSERT_TRUE(makeHardLink(path("home/quorvel.csv"), path("hard.csv")));
                    },
                    {"new", "@hard.csv", "--force"},
                    kTemplate},
        RefusalCase{"ReportOverTheLog",
                    {},
                    {"report", "@log.csv", "@log.csv", "--call", "SP1A", "--date", "x"},
                    "jest samym dziennikiem"},
        RefusalCase{"ReportOverTheLogSpelledOtherwise",
                    {},
                    {"report", "@log.csv", "@./log.csv", "--call", "SP1A", "--date", "x"},
                    "jest samym dziennikiem"},
        RefusalCase{"ReportOverALinkToTheLog",
                    [](const auto& path) {
                        // Where the system does not let the test make symbolic links, the case is
                        // skipped and not failed. The log would be reached through a name with
                        // another ending, so the link has to be followed to see the clash.
                        if (!makeSymbolicLink(path("log.csv"), path("out.txt")))
                            GTEST_SKIP() << kNoSymbolicLinks;
                    },
                    {"report", "@log.csv", "@out.txt", "--call", "SP1A", "--date", "x"},
                    "jest samym dziennikiem"},
        RefusalCase{"ReportOverALinkToTheTemplate",
                    [](const auto& path) {
                        // The same through a link into the home: the report's target is then the
                        // template, so the refusal names the template and not the log.
                        if (!makeSymbolicLink(path("home/quorvel.csv"), path("t.txt")))
                            GTEST_SKIP() << kNoSymbolicLinks;
                    },
                    {"report", "@log.csv", "@t.txt"},
                    kTemplate},
        RefusalCase{"PrintOverTheLog",
                    {},
                    {"print", "@log.csv", "@log.csv", "--sheet"},
                    "jest samym dziennikiem"},
        RefusalCase{"FetchCopyOverTheLog",
                    {},
                    {"fetch", "lotw", "@log.csv", "--user", "SP1A", "--save-adif", "@log.csv"},
                    "jest samym dziennikiem"},
        RefusalCase{"FetchCopyOverALinkToTheLog",
                    [](const auto& path) {
                        // The case itself sets up no server and no password, so it relies on the
                        // target of --save-adif being judged before either is needed.
                        if (!makeSymbolicLink(path("log.csv"), path("copy.adi")))
                            GTEST_SKIP() << kNoSymbolicLinks;
                    },
                    {"fetch", "lotw", "@log.csv", "--user", "SP1A", "--save-adif", "@copy.adi"},
                    "jest samym dziennikiem"},
        RefusalCase{
            "FetchCopyOverTheTemplate",
            {},
            {"fetch", "eqsl", "@log.csv", "--user", "SP1A", "--save-adif", "@./home/quorvel.csv"},
            kTemplate},
        RefusalCase{"PrintOverALinkToTheLog",
                    [](const auto& path) {
                        if (!makeSymbolicLink(path("log.csv"), path("out.pdf")))
                            GTEST_SKIP() << kNoSymbolicLinks;
                    },
                    {"print", "@log.csv", "@out.pdf", "--sheet"},
                    "jest samym dziennikiem"},
        RefusalCase{"PrintOverTheTemplate",
                    {},
                    {"print", "@log.csv", "@home/quorvel.csv", "--sheet", "--ops"},
                    kTemplate},
        RefusalCase{"VerifyOfAFifo",
                    [](const auto& path) { ASSERT_TRUE(makeSpecialFile(path("fifo"))); },
                    {"verify", "@fifo", "--date", "x"},
                    "to nie jest zwykły plik"},
        RefusalCase{"DamagedTemplate",
                    [](const auto& path) {
                        // Keeps the first 2000 bytes, so the template begins correctly but lacks
                        // its later rows. Even "score", which is asked only to read a log, has to
                        // stop at such a template.
                        writeAs(
                            path("home/quorvel.csv"),
                            readFile(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv")).left(2000));
                    },
                    {"score", "@log.csv"},
                    "szablon jest uszkodzony"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same command runs twice on the same file: first without --force, which must leave it alone,
// then with it, which turns it into a log and keeps the edited bytes in the .bak file.
TEST_F(LogOwnership, ForceWritesALogOverAFileThatWasNotOne) {
    // The rows of a log under a header someone edited: loaded as they are, but not a log.
    QByteArray edited = readFile(kSample);
    // Only the text before the first line break is replaced; the break itself and all rows stay.
    edited.replace(0, edited.indexOf("\r\n"), "my own notes");
    ASSERT_TRUE(writeFile(file("edited.csv"), edited));
    const CliResult refused = runCli(withHome({"verify", file("edited.csv"), "--date", "x"}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(readFile(file("edited.csv")), edited);

    const CliResult result =
        runCli(withHome({"verify", file("edited.csv"), "--date", "x", "--force"}));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(fileHoldsLog(file("edited.csv")));
    EXPECT_EQ(readFile(file("edited.csv.bak")), edited);
}

// The test holds the lock itself, as an open window would, and tries four commands that write.
// "new" comes with --force to show that force does not override the lock.
TEST_F(LogOwnership, ALogHeldByAnotherProgramIsNotWritten) {
    LogLock window(file("log.csv"));
    ASSERT_EQ(window.tryTake(), LogLock::Outcome::Taken);
    // The snapshot comes after taking the lock, so whatever the lock keeps on disk is in both
    // snapshots and only the commands' own traces would differ.
    const auto before = disk();
    for (const QStringList& command : {QStringList{"verify", file("log.csv"), "--date", "x"},
                                       QStringList{"import", file("log.csv"), file("in.adi")},
                                       QStringList{"convert", file("log.csv")},
                                       QStringList{"new", file("log.csv"), "--force"}}) {
        const CliResult result = runCli(withHome(command));
        EXPECT_EQ(result.exitCode, 1) << command.first().toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("jest otwarty gdzie indziej")))
            << result.err.toStdString();
    }
    EXPECT_EQ(disk(), before);
}

// Reading a log another program holds is fine; converting it there is not, even for a
// command that only reads: the other program would write its old rows back over it.
TEST_F(LogOwnership, AReadingCommandConvertsNothingUnderAnotherProgram) {
    // This log is in the previous version's format, so reading it leads to a conversion and
    // therefore to a write. log.csv is already in the current format and serves for comparison.
    ASSERT_TRUE(writeFile(file("old.csv"), previousVersionLogBytes()));
    LogLock current(file("log.csv"));
    ASSERT_EQ(current.tryTake(), LogLock::Outcome::Taken);
    // Held through a pointer so that this lock can be released in the middle of the test while the
    // one on log.csv stays.
    auto old = std::make_unique<LogLock>(file("old.csv"));
    ASSERT_EQ(old->tryTake(), LogLock::Outcome::Taken);
    const auto before = disk();
    // The log is locked too, but nothing in it needs converting, so the command may read it.
    EXPECT_EQ(runCli(withHome({"score", file("log.csv")})).exitCode, 0);
    for (const char* command : {"score", "chase", "report"}) {
        QStringList arguments{QString::fromLatin1(command), file("old.csv")};
        // "score" needs just the log, while "chase" also takes an ADIF file and "report" an output
        // file. out.txt must not appear either, which the snapshot below checks.
        if (arguments.first() != QLatin1String("score"))
            arguments << file(arguments.first() == QLatin1String("chase") ? "in.adi" : "out.txt");
        const CliResult result = runCli(withHome(arguments));
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_TRUE(result.err.contains(QStringLiteral("nie można go teraz przekonwertować")))
            << result.err.toStdString();
    }
    EXPECT_EQ(disk(), before);

    // With the lock released, the same "score" converts the log and keeps the old bytes in
    // old.csv~. This shows that the lock alone had stopped it before.
    old.reset();
    const CliResult converted = runCli(withHome({"score", file("old.csv")}));
    EXPECT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    EXPECT_EQ(readFile(file("old.csv~")), previousVersionLogBytes());
    EXPECT_FALSE(QFileInfo::exists(file("old.csv.lock"))) << "the lock is let go after reading";
}

// The second command works on the log the first one left, and "before" is read anew for each.
// After "verify" the backup must therefore hold the imported log, not the original sample, so each
// write has to replace the older backup.
TEST_F(LogOwnership, ImportAndVerifyKeepTheLogAsItWasInTheBackup) {
    for (const QStringList& command : {QStringList{"import", file("log.csv"), file("in.adi")},
                                       QStringList{"verify", file("log.csv"), "--date", "x"}}) {
        const QByteArray before = readFile(file("log.csv"));
        const CliResult result = runCli(withHome(command));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_NE(readFile(file("log.csv")), before);
        EXPECT_EQ(readFile(file("log.csv.bak")), before) << command.first().toStdString();
    }
}

// The first import and verify bring the log to a state where repeating them has nothing to add.
// The repeated verify gives another date, "y", and still must not touch contacts already marked
// with "x".
TEST_F(LogOwnership, ACommandThatChangesNothingDoesNotRewriteTheLog) {
    ASSERT_EQ(runCli(withHome({"import", file("log.csv"), file("in.adi")})).exitCode, 0);
    ASSERT_EQ(runCli(withHome({"verify", file("log.csv"), "--date", "x"})).exitCode, 0);
    // With the old backup gone, a needless rewrite would bring back a .bak file and show in the
    // snapshot.
    ASSERT_TRUE(QFile::remove(file("log.csv.bak")));
    const QDateTime written = QFileInfo(file("log.csv")).lastModified();
    const auto before = disk();
    for (const QStringList& command : {QStringList{"import", file("log.csv"), file("in.adi")},
                                       QStringList{"verify", file("log.csv"), "--date", "y"}})
        ASSERT_EQ(runCli(withHome(command)).exitCode, 0) << command.first().toStdString();
    auto after = disk();
    after.erase(QStringLiteral("home/bledy.txt")); // the import lists its unplaceable records
    auto expected = before;
    expected.erase(QStringLiteral("home/bledy.txt"));
    EXPECT_EQ(after, expected);
    // Equal bytes do not prove that the file was left alone; the time of its last change also
    // catches a rewrite with the same content.
    EXPECT_EQ(QFileInfo(file("log.csv")).lastModified(), written);
}

// Starts the real program and not runCli, because the messages in question come from its own
// start-up and environment. Anything on stderr fails the test, including warnings printed by Qt.
TEST_F(LogOwnership, PrintingSaysNothingButItsOwnLine) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt may warn on stderr when this variable is missing, and without QT_QPA_PLATFORM the program
    // cannot lean on a display platform chosen by whoever runs the tests.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
                  withHome({"print", file("log.csv"), file("sheet.pdf"), "--sheet"}));
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
}

// Two writers at once, many times: whatever the timing, each command either took effect
// (its change is in the log) or was refused with the lock message; nothing is lost.
TEST_F(LogOwnership, TwoWritersOnOneLogNeverLoseACommand) {
    const LoadedLog initial = LoadLog(kSample, templatePath());
    // What the import alone fills.
    ASSERT_EQ(runCli(withHome({"import", file("log.csv"), file("in.adi")})).exitCode, 0);
    const LoadedLog imported = LoadLog(file("log.csv"), templatePath());
    // Row and band of each cell whose call sign differs between the sample and the imported log.
    // Rows count from 1, so the loop includes kRowCount.
    std::set<std::pair<int, int>> importedCells;
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        for (const Band band : kAllBands)
            if (imported.table.row(row).call(band) != initial.table.row(row).call(band))
                importedCells.insert({row, band});
    // With no cells to compare, the check for a lost import would pass without testing anything.
    ASSERT_FALSE(importedCells.empty());

    int refusals = 0;
    for (int round = 0; round < 30; ++round) {
        // QFile::copy does not overwrite an existing file, so the log of the last round has to be
        // removed first.
        ASSERT_TRUE(QFile::remove(file("log.csv")));
        ASSERT_TRUE(QFile::copy(kSample, file("log.csv")));
        QProcess importer;
        QProcess verifier;
        const QString cli = QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli");
        // Both programs are started before either is waited for; waiting in between would run them
        // one after the other and leave nothing to compete for.
        importer.start(cli, withHome({"import", file("log.csv"), file("in.adi")}));
        verifier.start(cli, withHome({"verify", file("log.csv"), "--date", "02-02-2026"}));
        ASSERT_TRUE(importer.waitForFinished(120000));
        ASSERT_TRUE(verifier.waitForFinished(120000));

        const LoadedLog final = LoadLog(file("log.csv"), templatePath());
        // Whoever wrote last, the file must be a complete log and not a mixture of two writes.
        ASSERT_TRUE(final.isLog);
        for (QProcess* process : {&importer, &verifier}) {
            const QString err = QString::fromUtf8(process->readAllStandardError());
            // Status 1 is accepted only with the lock message, so a refusal for any other reason
            // fails the round.
            ASSERT_TRUE(process->exitCode() == 0 ||
                        (process->exitCode() == 1 && err.contains(u"jest otwarty gdzie indziej")))
                << "round " << round << ": " << err.toStdString();
            // The exit code is 0 or 1 here, so adding it counts the refusals: an import that
            // succeeds beside a refused verify adds 0 + 1.
            refusals += process->exitCode();
        }
        // A refused import promises nothing, so its cells are checked only after success. They
        // must survive whether verify wrote before or after it.
        if (importer.exitCode() == 0) {
            for (const auto& [row, band] : importedCells) {
                ASSERT_EQ(final.table.row(row).call(band), imported.table.row(row).call(band))
                    << "round " << round << ": the import was lost";
            }
        }
        if (verifier.exitCode() == 0) {
            for (int row = 1; row <= LogTable::kRowCount; ++row) {
                for (const Band band : kAllBands) {
                    // Asks about the contacts of the original sample, not those of the imported
                    // log: if verify ran first, the import added its cells later and they rightly
                    // carry no mark.
                    if (initial.table.row(row).isWorked(band)) {
                        ASSERT_TRUE(final.table.row(row).isVerified(band))
                            << "round " << round << ": the marks were lost";
                    }
                }
            }
        }
    }
    // Printed and not checked, because timing decides how often the two meet. The 60 is 30 rounds
    // of two commands, so it has to change with the number of rounds.
    std::printf("refused commands: %d of 60\n", refusals);
}

} // namespace
