// SPDX-License-Identifier: GPL-3.0-or-later
// One owner per log: a second holder is refused and told who holds the log; a lock left by a
// program that died is taken over; a link and its target are one log.
#include "core/LogLock.h"
#include "common/TestFiles.h"
#include "core/QuorvelError.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class LogLockTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(writeFile(log(), "log")); }
    QString log() const { return m_dir.filePath("log.csv"); }
    QTemporaryDir m_dir;
};

TEST_F(LogLockTest, ASecondHolderIsRefusedAndToldWhoHoldsTheLog) {
    auto first = std::make_unique<LogLock>(log());
    ASSERT_EQ(first->tryTake(), LogLock::Outcome::Taken);
    {
        LogLock second(log());
        EXPECT_EQ(second.tryTake(), LogLock::Outcome::HeldElsewhere);
        const QString text = second.heldElsewhereText();
        EXPECT_TRUE(text.contains(QString::number(QCoreApplication::applicationPid())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QSysInfo::machineHostName())) << text.toStdString();
        try {
            second.take();
            ADD_FAILURE() << "taken twice";
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.kind(), QuorvelError::Kind::Refused);
            EXPECT_EQ(error.userText(), text);
        }
    }
    first.reset();
    LogLock third(log());
    EXPECT_EQ(third.tryTake(), LogLock::Outcome::Taken);
}

TEST_F(LogLockTest, ALockLeftByAProgramThatDiedIsTakenOver) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends without unlocking, as a killed program would.
        auto* lock = new QLockFile(lockFileNameFor(log()));
        _exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lockFileNameFor(log())));
    LogLock lock(log());
    EXPECT_EQ(lock.tryTake(), LogLock::Outcome::Taken);
}

TEST_F(LogLockTest, ALinkAndItsTargetAreOneLog) {
    const QString link = m_dir.filePath("link.csv");
    ASSERT_TRUE(QFile::link(log(), link));
    LogLock target(log());
    ASSERT_EQ(target.tryTake(), LogLock::Outcome::Taken);
    LogLock throughLink(link);
    EXPECT_EQ(throughLink.tryTake(), LogLock::Outcome::HeldElsewhere);
}

} // namespace
