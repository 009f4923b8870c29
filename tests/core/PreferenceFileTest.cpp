// SPDX-License-Identifier: GPL-3.0-or-later
// The small key files beside the settings file: kept where the settings are, never anywhere
// else, and a write that fails says so.
#include "core/PreferenceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PreferenceFile, KeepsAChoiceBesideTheSettings) {
    QTemporaryDir dir;
    const ProgramPaths paths = ProgramPaths::portable(dir.path());
    PreferenceFile written(paths, "quorvel-test.ini");
    written.setValue(QStringLiteral("group/key"), QStringLiteral("SP9ABC"));
    ASSERT_TRUE(written.commit());
    EXPECT_EQ(written.path(), QDir(dir.path()).filePath(QStringLiteral("quorvel-test.ini")));
    EXPECT_EQ(PreferenceFile(paths, "quorvel-test.ini").value(QStringLiteral("group/key")),
              QStringLiteral("SP9ABC"));
    EXPECT_EQ(PreferenceFile(paths, "quorvel-test.ini").value(QStringLiteral("other"), 7), 7);
}

TEST(PreferenceFile, WithoutASettingsFolderNothingIsKeptAnywhere) {
    QTemporaryDir cwd;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    PreferenceFile file(ProgramPaths{}, "quorvel-test.ini");
    file.setValue(QStringLiteral("key"), 1);
    EXPECT_TRUE(file.commit());
    EXPECT_TRUE(file.path().isEmpty());
    EXPECT_FALSE(
        PreferenceFile(ProgramPaths{}, "quorvel-test.ini").value(QStringLiteral("key")).isValid());
    EXPECT_TRUE(QDir(cwd.path()).isEmpty());
    QDir::setCurrent(before);
}

TEST(PreferenceFile, AFileThatCannotBeWrittenIsAFailedCommit) {
    QTemporaryDir dir;
    // A folder where the file should be: nothing can be written there.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("quorvel-test.ini")));
    PreferenceFile file(ProgramPaths::portable(dir.path()), "quorvel-test.ini");
    file.setValue(QStringLiteral("key"), 1);
    EXPECT_FALSE(file.commit());
}

} // namespace
