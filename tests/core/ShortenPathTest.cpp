// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShortenPath.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks that a path too long for its limit loses directories from its middle, replaced by "...",
// while its start and file name stay. The table runs backslash paths through ShortenPath() with
// the separator given explicitly, so the result does not depend on the platform, and a last test
// does the same with slashes.
struct PathCase {
    QString path;
    int maxLength;
    QString expected;
};

class ShortenPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(ShortenPathCases, Shortens) {
    EXPECT_EQ(ShortenPath(GetParam().path, GetParam().maxLength, QLatin1Char('\\')),
              GetParam().expected);
}

const QString kLong = QStringLiteral("aaaaaaaaaaaaaaaaaaaa"); // 20 characters

// The path C:\d1\...\f of 19 characters shrinks to 17, 14, 11 and 8 as passes are added, and each
// limit here is the exact length of one result. Limit 3 still gives 8 characters: with no
// directory left to remove, the result may exceed the limit.
INSTANTIATE_TEST_SUITE_P(
    BackslashPaths, ShortenPathCases,
    testing::Values(
        PathCase{QStringLiteral("C:\\short\\log.csv"), 60, QStringLiteral("C:\\short\\log.csv")},
        // Each pass replaces two directories by "...\", stopping at the first that fits.
        PathCase{QStringLiteral("C:\\d1\\d2\\d3\\d4\\d5\\f"), 17,
                 QStringLiteral("C:\\d1\\d2\\...\\d5\\f")},
        PathCase{QStringLiteral("C:\\d1\\d2\\d3\\d4\\d5\\f"), 14,
                 QStringLiteral("C:\\d1\\...\\d5\\f")},
        PathCase{QStringLiteral("C:\\d1\\d2\\d3\\d4\\d5\\f"), 11, QStringLiteral("C:\\d1\\...\\f")},
        PathCase{QStringLiteral("C:\\d1\\d2\\d3\\d4\\d5\\f"), 8, QStringLiteral("C:\\...\\f")},
        PathCase{QStringLiteral("C:\\d1\\d2\\d3\\d4\\d5\\f"), 3, QStringLiteral("C:\\...\\f")},
        // Two separators or fewer: never shortened.
        PathCase{QStringLiteral("C:\\") + kLong + kLong + QStringLiteral("\\") + kLong + kLong, 60,
                 QStringLiteral("C:\\") + kLong + kLong + QStringLiteral("\\") + kLong + kLong},
        PathCase{
            QStringLiteral("C:\\Moje dokumenty\\") + kLong + QStringLiteral("\\") + kLong +
                QStringLiteral("\\") + kLong + QStringLiteral("\\log.csv"),
            60, QStringLiteral("C:\\Moje dokumenty\\...\\") + kLong + QStringLiteral("\\log.csv")}),
    [](const testing::TestParamInfo<PathCase>& info) {
        // The same path comes with several limits, so the limit is part of the name; GoogleTest
        // requires distinct case names.
        return caseName(info.param.path.toStdString() + " " + std::to_string(info.param.maxLength));
    });

TEST(ShortenPath, UsesThePlatformSeparator) {
    // 80 characters; two directories of 20 give way to "...", which leaves 42.
    const QString path = QStringLiteral("/home/operator/") + kLong + QStringLiteral("/") + kLong +
                         QStringLiteral("/logs/sp1abc_quorvel.csv");
    EXPECT_EQ(ShortenPath(path, 60, QLatin1Char('/')),
              QStringLiteral("/home/operator/.../logs/sp1abc_quorvel.csv"));
}

} // namespace
