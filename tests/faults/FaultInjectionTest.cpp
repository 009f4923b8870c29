// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with FailingWrites preloaded: every write of the program's files is made to fail in
// turn, and what was on disk before must survive untouched.
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/PreviousVersionConversion.h"
#include "core/QuorvelError.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets QUORVEL_FAULT for the lifetime of the object.
class InjectedFault {
public:
    InjectedFault(const char* kind, const QString& pathPart) {
        // Gives for instance "ioerror:" followed by the directory's full path. The preloaded code
        // reads the variable again at each open and write, so the fault holds from this line on
        // and covers every file below that directory.
        qputenv("QUORVEL_FAULT", QByteArray(kind) + ':' + pathPart.toLocal8Bit());
    }
    ~InjectedFault() { qunsetenv("QUORVEL_FAULT"); }
    // A copy's destructor would unset the variable while the first object still counts on the
    // fault.
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

constexpr const char* kFaultKinds[] = {"nospace", "ioerror", "nocreate"};

class FaultInjection : public testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList filesInDir() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    }

    // Runs `write` under each fault: it must throw the program's I/O error and leave the
    // directory exactly as it was.
    template <typename Write> void expectEachFaultLeavesDiskAsItWas(Write write) {
        // Hidden files are listed too, so a temporary file left behind under a dot name is noticed
        // as well.
        const QStringList before = filesInDir();
        std::map<QString, QByteArray> contents;
        for (const QString& name : before)
            contents[name] = readFile(m_dir.filePath(name));
        for (const char* kind : kFaultKinds) {
            {
                // The inner block ends the fault before the directory is compared, and the next
                // kind starts from an unset variable.
                InjectedFault fault(kind, m_dir.path());
                try {
                    write();
                    // ADD_FAILURE records the failure without leaving the function, so the
                    // remaining kinds are still tried.
                    ADD_FAILURE() << kind << ": the write did not fail";
                } catch (const QuorvelError& error) {
                    EXPECT_EQ(error.kind(), QuorvelError::Kind::Io) << kind;
                    EXPECT_FALSE(error.userText().isEmpty());
                }
            }
            EXPECT_EQ(filesInDir(), before) << kind << ": no file added or removed";
            for (const auto& [name, bytes] : contents)
                EXPECT_EQ(readFile(m_dir.filePath(name)), bytes)
                    << kind << ": " << name.toStdString();
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(FaultInjection, TheInjectionReallyFailsWrites) {
    InjectedFault fault("nospace", m_dir.path());
    QFile file(path("probe"));
    // Unbuffered matters: a buffered QFile would take the byte into its own buffer and report 1,
    // and the failing write() would only come later. The kind is "nospace" because the open itself
    // has to succeed here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(file.write("x", 1), -1);
}

TEST_F(FaultInjection, SavingTheLog) {
    LogTable table;
    table.row(1).call(1) = "SP1ABC";
    SaveLog(table, path("log.csv"));
    // The table now differs from the saved file, so even a complete overwrite shows up in the byte
    // comparison.
    table.row(2).call(2) = "DL1AA";
    expectEachFaultLeavesDiskAsItWas([&] { SaveLog(table, path("log.csv")); });
    // new.csv does not exist yet, so the file list must stay without it after each failure.
    expectEachFaultLeavesDiskAsItWas([&] { SaveLog(table, path("new.csv")); });
}

TEST_F(FaultInjection, WritingTheSettings) {
    WriteSettings(path("quorvel.ini"), Settings{});
    Settings changed;
    changed.fontName = "Liberation Mono";
    expectEachFaultLeavesDiskAsItWas([&] { WriteSettings(path("quorvel.ini"), changed); });
}

TEST_F(FaultInjection, ConvertingAPreviousVersionLog) {
    QByteArray old = "Znak;Call-80m;Date-80m\r\n";
    for (int row = 1; row <= 393; ++row)
        old += " |P|N;C;d;V;;;;;;;;;;;;\r\n";
    for (int row = 1; row <= 47; ++row)
        old += ";;;;;;;;;;;;;;;\r\n";
    QByteArray templateBytes = "header\r\n";
    for (int row = 1; row <= 395; ++row)
        templateBytes += "  1; |P|N;;;;;;;;;;\r\n";
    ASSERT_TRUE(writeFile(path("log.csv"), old));
    ASSERT_TRUE(writeFile(path("quorvel.csv"), templateBytes));
    // There is no log.csv~ at this point, so a failed conversion may not leave one behind either.
    expectEachFaultLeavesDiskAsItWas(
        [&] { ConvertPreviousVersionLog(path("log.csv"), path("quorvel.csv")); });

    // With the backup written, a failing rewrite still leaves the log as it was.
    ASSERT_TRUE(writeFile(path("log.csv~"), old));
    expectEachFaultLeavesDiskAsItWas(
        [&] { ConvertPreviousVersionLog(path("log.csv"), path("quorvel.csv")); });
}

} // namespace
