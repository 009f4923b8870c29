// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/DownloadFiles.h"
#include "services/FetchSinceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime kTime(QDate(2026, 12, 17), QTime(8, 15, 0));

class DownloadFilesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }
    QTemporaryDir m_home;
    const ProgramPaths m_paths = ProgramPaths::portable(m_home.path());
};

// A user name is outside input: whatever it holds, the download lies in the download folder
// itself, where "Ostatnie pobranie" finds it.
TEST_P(DownloadFilesTest, AUserNameNeverNamesAnotherFolder) {
    const QString name =
        downloadFileName(m_paths, ConfirmationService::Lotw, QString::fromUtf8(GetParam()), kTime);
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(downloadFolder(m_paths)).absoluteFilePath())
        << name.toStdString();
    ASSERT_TRUE(QDir().mkpath(downloadFolder(m_paths)));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.close();
    EXPECT_EQ(latestDownload(m_paths), QFileInfo(name).absoluteFilePath());
}

INSTANTIATE_TEST_SUITE_P(Users, DownloadFilesTest,
                         ::testing::Values("SP3XYZ", "SP3XYZ/P", "DL/SP3XYZ/M", "../SP3XYZ", "a\\b",
                                           "ŁÓDŹ"));

// Two downloads of the same service and user within one second: the second must not replace
// the first.
TEST(DownloadFileNames, ASecondDownloadInTheSameSecondGetsANameOfItsOwn) {
    QTemporaryDir home;
    const ProgramPaths paths = ProgramPaths::portable(home.path());
    ASSERT_TRUE(QDir().mkpath(downloadFolder(paths)));
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const QString name =
            downloadFileName(paths, ConfirmationService::Eqsl, QStringLiteral("SP3XYZ"), kTime);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(QFileInfo(names.first())
                    .fileName()
                    .startsWith(QStringLiteral("eqsl-SP3XYZ-20261217-081500")));
}

// The services compare user names without regard to case, and so does the remembered day.
TEST(FetchSince, TheRememberedDayIsTheSameForAnySpellingOfTheUser) {
    QTemporaryDir home;
    const ProgramPaths paths = ProgramPaths::portable(home.path());
    writeFetchSince(paths, ConfirmationService::Lotw, QStringLiteral("SP3XYZ"), QDate(2026, 3, 1));
    for (const char* spelling : {"SP3XYZ", "sp3xyz", "Sp3Xyz", " sp3xyz "})
        EXPECT_EQ(readFetchSince(paths, ConfirmationService::Lotw, QString::fromUtf8(spelling)),
                  QDate(2026, 3, 1))
            << spelling;
    EXPECT_FALSE(readFetchSince(paths, ConfirmationService::Eqsl, QStringLiteral("sp3xyz")));
}

} // namespace
