// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of quorvel-cli that writes, made to fail at the disk: one line on stderr,
// exit status 1, and every file as it was before.
#include "common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode;
    QByteArray err;
};

// The tool inherits the preloaded FailingWrites; QUORVEL_FAULT is set for it alone.
CliRun runCli(const QStringList& arguments, const QString& fault) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_FAULT"), fault);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardError()};
}

class CliFaults : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkdir("home"));
        ASSERT_TRUE(QDir(m_root.path()).mkdir("logs"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), home("quorvel.csv")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), logs("log.csv")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.adi"), logs("in.adi")));
    }

    QString home(const char* name = "") const {
        return m_root.filePath(QStringLiteral("home/") + name);
    }
    QString logs(const char* name = "") const {
        return m_root.filePath(QStringLiteral("logs/") + name);
    }

    // Snapshot of every file under the root.
    std::map<QString, QByteArray> disk() const {
        std::map<QString, QByteArray> files;
        for (const char* folder : {"home", "logs"})
            for (const QString& name :
                 QDir(m_root.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
                files[QString::fromLatin1(folder) + '/' + name] =
                    readFile(m_root.filePath(QString::fromLatin1(folder) + '/' + name));
        return files;
    }

    // `appendOnly` names a file that may have grown, its earlier bytes kept.
    void expectFailureLeavesDiskAlone(const QStringList& command, const QString& failingFolder,
                                      const QString& appendOnly = {}) {
        for (const char* kind : {"nospace", "ioerror", "nocreate"}) {
            const auto before = disk();
            // No trailing separator: a file created unnamed in the folder is opened by its path.
            const CliRun run =
                runCli(QStringList{QStringLiteral("--home"), home()} + command,
                       QString::fromLatin1(kind) + ':' + QDir::cleanPath(failingFolder));
            const std::string what = (command.first() + " / " + kind).toStdString();
            EXPECT_EQ(run.exitCode, 1) << what;
            EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
            auto after = disk();
            if (!appendOnly.isEmpty()) {
                EXPECT_TRUE(after[appendOnly].startsWith(before.at(appendOnly))) << what;
                after[appendOnly] = before.at(appendOnly);
            }
            EXPECT_EQ(after, before) << what;
        }
    }

    QTemporaryDir m_root;
};

TEST_F(CliFaults, VerifyCannotSaveTheLog) {
    expectFailureLeavesDiskAlone({"verify", logs("log.csv"), "--date", "01-01-2026"}, logs());
}

TEST_F(CliFaults, ReportCannotBeWritten) {
    QFile old(logs("report.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier report\r\n");
    old.close();
    expectFailureLeavesDiskAlone(
        {"report", logs("log.csv"), logs("report.txt"), "--call", "SP1ABC", "--date", "x"}, logs());
}

TEST_F(CliFaults, ConvertCannotRewriteTheLog) {
    QByteArray previous = "Znak;Call-80m;Date-80m\r\n";
    for (int row = 1; row <= 393; ++row)
        previous += " |P|N;C;d;V;;;;;;;;;;;;\r\n";
    QFile file(logs("old.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(previous);
    file.close();
    expectFailureLeavesDiskAlone({"convert", logs("old.csv")}, logs());
}

TEST_F(CliFaults, ImportCannotWriteTheErrorListOrTheLog) {
    QFile errors(home("bledy.txt"));
    ASSERT_TRUE(errors.open(QIODevice::WriteOnly));
    errors.write("an earlier error list\r\n");
    errors.close();
    expectFailureLeavesDiskAlone({"import", logs("log.csv"), logs("in.adi")}, home());
    // A folder that takes no files refuses the log's lock before anything is imported.
    expectFailureLeavesDiskAlone({"import", logs("log.csv"), logs("in.adi")}, logs(),
                                 QStringLiteral("home/bledy.txt"));
}

// Only the saves fail (the unnamed temporary files in the folder), not the lock: the import
// runs, its log cannot be saved, and the entries it listed are taken back so that a retry
// does not list them twice. The system's reason ends the one line.
TEST_F(CliFaults, AnImportWhoseLogCannotBeSavedTakesItsErrorEntriesBack) {
    QFile errors(home("bledy.txt"));
    ASSERT_TRUE(errors.open(QIODevice::WriteOnly));
    errors.write("an earlier error list\r\n");
    errors.close();
    for (const auto& [kind, reason] : {std::pair{"nospace", "No space left on device"},
                                       std::pair{"ioerror", "Input/output error"}}) {
        const auto before = disk();
        const CliRun run = runCli({"--home", home(), "import", logs("log.csv"), logs("in.adi")},
                                  QString::fromLatin1(kind) + ':' + logs("#"));
        EXPECT_EQ(run.exitCode, 1) << kind;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(".:")) << run.err.toStdString();
        EXPECT_EQ(disk(), before) << kind;
    }
}

TEST_F(CliFaults, TheSystemsReasonReachesTheUserInOneSentence) {
    for (const auto& [kind, reason] :
         {std::pair{"nospace", "No space left on device"},
          std::pair{"ioerror", "Input/output error"}, std::pair{"nocreate", "Permission denied"}}) {
        const CliRun run = runCli({"--home", home(), "report", logs("log.csv"), logs("r.txt")},
                                  QString::fromLatin1(kind) + ':' + QDir::cleanPath(logs()));
        EXPECT_EQ(run.exitCode, 1) << kind;
        EXPECT_TRUE(run.err.endsWith(QByteArray(reason) + ".\n")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(".:")) << run.err.toStdString();
    }
}

} // namespace
