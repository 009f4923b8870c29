// SPDX-License-Identifier: GPL-3.0-or-later
// One owner per log: a second holder is refused and told who holds the log; a lock left by a
// program that died is taken over; a link and its target are one log.
#include "core/LogLock.h"
#include "common/TestFiles.h"
#include "core/QuorvelError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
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

// Closes this process's descriptors of `fileName`, dropping the native lock QLockFile keeps
// beside its lock file, as on a network share where such locks do not hold.
void dropNativeLocks(const QString& fileName) {
    const QString target = QFileInfo(fileName).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(descriptors.filePath(entry)).symLinkTarget() == target)
            ::close(entry.toInt());
    }
}

// Another program holding the log until the test ends (its pipe is closed).
class LivingHolder {
public:
    explicit LivingHolder(const QString& lockFileName) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            auto* lock = new QLockFile(lockFileName); // never unlocked, as the window keeps it
            const char taken = lock->tryLock(0) ? 1 : 0;
            dropNativeLocks(lockFileName);
            if (::write(ready[1], &taken, 1) != 1)
                _exit(1);
            char ignored;
            _exit(::read(release[0], &ignored, 1) < 0 ? 1 : 0); // returns once the test ends
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char taken = 0;
        m_holding = m_pid > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
        ::close(ready[0]);
    }
    ~LivingHolder() {
        if (m_release >= 0)
            ::close(m_release);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    LivingHolder(const LivingHolder&) = delete;
    LivingHolder& operator=(const LivingHolder&) = delete;
    bool holding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_holding = false;
};

// Qt counts a lock file older than 30 s as stale; a window holds its log for hours.
TEST_F(LogLockTest, AnAgedHolderIsStillRefused) {
    const QString lockFileName = lockFileNameFor(log());
    LivingHolder window(lockFileName);
    ASSERT_TRUE(window.holding());
    QFile lockFile(lockFileName);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    lockFile.close();
    LogLock cli(log());
    EXPECT_EQ(cli.tryTake(), LogLock::Outcome::HeldElsewhere);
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
