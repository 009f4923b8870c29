// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestFiles.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sizes around the copy's blocks: empty, one byte, a block, a block and one byte, several.
class FileCopyTest : public ::testing::TestWithParam<qsizetype> {};

// Copies over an existing target, so the replacement of old content is tested together with the
// copying itself.
TEST_P(FileCopyTest, CopiesEveryByteAndThePermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes(GetParam(), Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide 65536, so neighbouring blocks
    // differ: the first starts with 0, the second with 187. A block copied twice or in the wrong
    // place would show.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) % 251);
    const QString from = dir.filePath(QStringLiteral("from.adi"));
    const QString to = dir.filePath(QStringLiteral("to.adi"));
    ASSERT_TRUE(writeFile(from, bytes));
    ASSERT_TRUE(QFile::setPermissions(from, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(writeFile(to, "an older file, longer than the smallest copies"));
    copyFileAtomically(from, to);
    EXPECT_EQ(readFile(to), bytes);
    // The mask drops Qt's separate owner bits and compares those for user, group and others.
    EXPECT_EQ(QFileInfo(to).permissions() & 0x0FFF, QFileInfo(from).permissions() & 0x0FFF);
    // Nothing but the two files: no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileCopyTest,
                         ::testing::Values(0, 1, 65536, 65537, 5 * 65536 + 17));

// The third argument is the largest size allowed: 100 bytes against a limit of 99 must throw
// before the target is touched.
TEST(FileCopy, ARefusedSizeLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from.adi"));
    const QString to = dir.filePath(QStringLiteral("to.adi"));
    ASSERT_TRUE(writeFile(from, QByteArray(100, 'x')));
    ASSERT_TRUE(writeFile(to, "kept"));
    EXPECT_THROW(copyFileAtomically(from, to, 99), QuorvelError);
    EXPECT_EQ(readFile(to), QByteArray("kept"));
}

} // namespace
