// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/VerificationReport.h"
#include "VerificationFixtures.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace fixtures;

namespace {

// Pins down the verification report line by line and then the file it is written to. Most tests
// build a log with the shared fixtures, pass it to BuildVerificationReport and compare slices of
// the returned lines at fixed positions. The texts are Windows-1250 bytes, not UTF-8, so a Polish
// letter is one byte in the expected strings. The file tests write to a temporary folder and read
// the raw bytes back.
TEST(VerificationReport, HeaderAndTitlesInWindows1250) {
    const auto report = BuildVerificationReport(LogTable(), "sp9xyz\xB3", "05.03.2003");
    // An assertion that stops the test, since the lines below index the report up to 60 and would
    // read past the end of a shorter one.
    ASSERT_GE(report.size(), kDetailStart);
    EXPECT_EQ(report[0], "Quorvel");
    // The call is raised to upper case for ASCII letters only: the byte B3 comes back unchanged.
    EXPECT_EQ(report[1], "Zestawienie podmiot\xF3w dla SP9XYZ\xB3");
    EXPECT_EQ(report[2], "Data weryfikacji: 05.03.2003");
    EXPECT_EQ(report[3], "");
    EXPECT_EQ(report[4], "Aktualny stan podmiot\xF3w i stref zweryfikowanych:");
    EXPECT_EQ(report[21], "");
    EXPECT_EQ(report[22], "Podmioty i strefy do zweryfikowania:");
    EXPECT_EQ(report[39], "");
    EXPECT_EQ(report[40], "Stan podmiot\xF3w i stref po weryfikacji:");
    EXPECT_EQ(report[57], "");
    EXPECT_EQ(report[58], "");
    EXPECT_EQ(report[59], "Szczeg\xF3\xB3owy wykaz podmiot\xF3w i stref do zweryfikowania:");
    EXPECT_EQ(report[60], std::string(54, '='));
}

TEST(VerificationReport, EmptyCallLeavesTheBlankAfterDla) {
    const auto report = BuildVerificationReport(LogTable(), "", "x");
    EXPECT_EQ(report[1], "Zestawienie podmiot\xF3w dla ");
}

TEST(VerificationReport, EmptyLogGivesZeroTablesAndBareSections) {
    const auto report = BuildVerificationReport(labelledTable(), "SP9XYZ", "d");
    for (size_t first : {kVerifiedTable, kUnverifiedTable, kWorkedTable})
        EXPECT_EQ(tableLines(report, first), bandTable(zeroRows())) << "table at line " << first;
    const std::vector<std::string> details(report.begin() + long(kDetailStart), report.end());
    // Ten empty lists: a section with nothing to list still prints its blank line, title and rule,
    // which makes 30 lines.
    EXPECT_EQ(details, detailSections(std::vector<std::vector<std::string>>(10)));
}

TEST(VerificationReport, VerifiedTableOfTheWorkedExample) {
    const auto report = BuildVerificationReport(verifiedExampleTable(), "", "");
    // A zone is worth 15 points and an entity 1, so 80m gives 2 * 15 + 10 = 40 and 40m gives 15.
    // The last row adds up the columns: 45 + 10 = 55.
    const std::vector<std::string> expected = bandTable({
        "|   80m  |      2 |     30 |     10 |     40 |",
        "+--------+--------+--------+--------+--------+",
        "|   40m  |      1 |     15 |      0 |     15 |",
        "+--------+--------+--------+--------+--------+",
        "|   20m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   15m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   10m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "| Razem  |      3 |     45 |     10 |     55 |",
        "+--------+--------+--------+--------+--------+",
    });
    EXPECT_EQ(tableLines(report, kVerifiedTable), expected);
    // Every contact in this log is verified, so nothing is waiting and the table after
    // verification equals the verified one.
    EXPECT_EQ(tableLines(report, kUnverifiedTable), bandTable(zeroRows()));
    EXPECT_EQ(tableLines(report, kWorkedTable), expected);
    // Starts one line below the top rule, which is left out of the width check. Five cells of 8
    // characters with their bars and the opening bar make 46.
    for (size_t i = kVerifiedTable + 1; i < kVerifiedTable + 16; ++i)
        EXPECT_EQ(report[i].size(), 46u) << report[i];
}

TEST(VerificationReport, WaitingEntriesAreCountedAndListed) {
    const LogTable table = mixedTable();
    const auto report = BuildVerificationReport(table, "sp9xyz", "d");
    // Entity 11 waits on both 80m and 20m and counts once on each. The deleted entity 20 counts as
    // well, which makes two on 20m. Zone 40 brings the 15 points on 10m.
    EXPECT_EQ(tableLines(report, kUnverifiedTable),
              bandTable({
                  "|   80m  |      0 |      0 |      1 |      1 |",
                  "+--------+--------+--------+--------+--------+",
                  "|   40m  |      0 |      0 |      0 |      0 |",
                  "+--------+--------+--------+--------+--------+",
                  "|   20m  |      0 |      0 |      2 |      2 |",
                  "+--------+--------+--------+--------+--------+",
                  "|   15m  |      0 |      0 |      0 |      0 |",
                  "+--------+--------+--------+--------+--------+",
                  "|   10m  |      1 |     15 |      0 |     15 |",
                  "+--------+--------+--------+--------+--------+",
                  "| Razem  |      1 |     15 |      3 |     18 |",
                  "+--------+--------+--------+--------+--------+",
              }));
    // The blank-only verification on 15m counts as verified, in the first and third tables.
    EXPECT_EQ(report[kVerifiedTable + 10], "|   15m  |      0 |      0 |      1 |      1 |");
    EXPECT_EQ(report[kWorkedTable + 10], "|   15m  |      0 |      0 |      1 |      1 |");
    // Row 14 follows 4 heading lines and five bands of two lines each. The 4 zones are 3 verified
    // and 1 waiting; the 14 entities are 10 verified, the blank-only one and 3 waiting. The
    // verification text without a call adds nothing. 4 * 15 + 14 = 74.
    EXPECT_EQ(report[kWorkedTable + 14], "| Razem  |      4 |     60 |     14 |     74 |");

    // The labels are read from the log, so the entries must repeat them whole, with padding and
    // the deleted mark.
    const std::string e11 = table.cell(11, 0);
    const std::string e20 = table.cell(20, 0);
    const std::string z40 = table.cell(LogTable::zoneRowNumber(40), 0);
    const std::vector<std::string> details(report.begin() + long(kDetailStart), report.end());
    // Only waiting contacts are listed, so the blank-only entry on 15m is absent. The 19-character
    // call is cut to 15, and shorter calls are padded to 15.
    EXPECT_EQ(details, detailSections({
                           {e11 + "|SP9ABCDEFGHIJKL|"},
                           {},
                           {},
                           {},
                           {e11 + "|K1AB           |", e20 + "|DL0DEL         |"},
                           {},
                           {},
                           {},
                           {},
                           {z40 + "|VK6AA          |"},
                       }));
    // Index 3 is the first entry, after the section's blank line, title and rule.
    EXPECT_EQ(details[3].size(), 49u);
}

TEST(VerificationReport, ProgressCountsEveryBandAndRowPair) {
    std::vector<int> seen;
    (void)BuildVerificationReport(mixedTable(), "", "",
                                  [&](int examined) { seen.push_back(examined); });
    // Stops the test on a wrong count, because front() and back() below must not be called on an
    // empty vector.
    ASSERT_EQ(seen.size(), size_t(kReportPairCount));
    // Five bands of 440 rows each. Empty rows are reported too, since this log fills only a few of
    // them.
    EXPECT_EQ(kReportPairCount, 2200);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 2200);
}

// A second build must not be affected by anything the first one left behind.
TEST(VerificationReport, SameLogGivesSameTextTwice) {
    const LogTable table = mixedTable();
    EXPECT_EQ(BuildVerificationReport(table, "A", "d"), BuildVerificationReport(table, "A", "d"));
}

TEST(VerificationReportFile, EveryLineEndsWithCrLfAndOldFileIsReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raport.txt"));
    {
        // The inner scope closes the old file, and so flushes it, before the report is written
        // over it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the whole report, so a writer that did not truncate would leave x characters
        // at the end and fail the endsWith check below.
        old.write(QByteArray(20000, 'x'));
    }
    const auto lines = BuildVerificationReport(mixedTable(), "SP9XYZ", "05-03-2003");
    writeVerificationReport(path, lines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("Quorvel\r\nZestawienie podmiot\xF3w dla SP9XYZ\r\n"));
    EXPECT_TRUE(bytes.endsWith("VK6AA          |\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), qsizetype(lines.size()));
    // Equal counts of CRLF and of bare LF bytes mean that no line feed stands without its carriage
    // return, and that the last line is ended as well.
    EXPECT_EQ(bytes.count('\n'), qsizetype(lines.size()));
    EXPECT_EQ(bytes.toStdString(), reportFileBytes(lines));
}

TEST(VerificationReportFile, UnwritablePathThrowsAndWritesNothing) {
    QTemporaryDir dir;
    // The folder "missing" does not exist, and the writer must report that instead of creating it.
    const QString path = dir.filePath(QStringLiteral("missing/raport.txt"));
    EXPECT_THROW(writeVerificationReport(path, {"Quorvel"}), QuorvelError);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
