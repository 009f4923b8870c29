// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/MarkVerified.h"
#include "VerificationFixtures.h"
#include "common/CaseName.h"
#include "verification/VerificationReport.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

struct MarkCase {
    const char* text;
    // Ten characters in every case, because a shorter text is filled up with blanks.
    const char* mark;
};

class VerificationMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(VerificationMarkTest, FitsTheTextToTenCharacters) {
    EXPECT_EQ(verificationMark(GetParam().text), GetParam().mark);
}

// The last case drops the semicolon, the line break and the tab, which leaves "abcd" and six
// blanks. The one with a time keeps its first ten characters, which are the date.
INSTANTIATE_TEST_SUITE_P(Marks, VerificationMarkTest,
                         testing::Values(MarkCase{"05-03-2003", "05-03-2003"},
                                         MarkCase{"5.3.03", "5.3.03    "},
                                         MarkCase{"", "          "},
                                         MarkCase{"2003-03-05 12:00", "2003-03-05"},
                                         MarkCase{"a;b\r\nc\td", "abcd      "}),
                         namedBy(&MarkCase::text));

TEST(MarkVerified, MarksOnlyWaitingEntries) {
    const LogTable before = mixedTable();
    LogTable table = before;
    // Returns how many entries it marked.
    EXPECT_EQ(MarkVerified(table, "07-08-2009"), 4);
    for (int number = 1; number <= LogTable::kRowCount; ++number) {
        for (const Band band : kAllBands) {
            const LogRow& was = before.row(number);
            const LogRow& now = table.row(number);
            EXPECT_EQ(now.call(band), was.call(band));
            // The state before the call decides: a waiting entry must get the new mark, and any
            // other must keep its old text, even an empty one.
            const std::string expected =
                was.isUnverified(band) ? "07-08-2009" : was.verification(band);
            EXPECT_EQ(now.verification(band), expected) << "row " << number << " band " << band;
        }
        // Column 0 belongs to no band, so the inner loop does not cover it.
        EXPECT_EQ(table.cell(number, 0), before.cell(number, 0));
    }
    // Deleted entity and zone rows are marked; blank-only text and a call-less text stay.
    EXPECT_EQ(table.row(20).verification(3), "07-08-2009");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(40)).verification(5), "07-08-2009");
    EXPECT_EQ(table.row(12).verification(4), "   ");
    EXPECT_EQ(table.row(13).call(5), "");
}

TEST(MarkVerified, FitsTheMarkItself) {
    LogTable table = mixedTable();
    (void)MarkVerified(table, "");
    // An empty mark becomes ten blanks, and the entry still counts as verified, since blanks are a
    // text too.
    EXPECT_EQ(table.row(11).verification(1), std::string(10, ' '));
    EXPECT_TRUE(table.row(11).isVerified(1));
}

TEST(MarkVerified, NothingWaitingChangesNothing) {
    LogTable table = verifiedExampleTable();
    const LogTable before = table;
    EXPECT_EQ(MarkVerified(table, "07-08-2009"), 0);
    // The whole table is compared, because a count of 0 alone would not show that the cells stayed
    // as they were.
    EXPECT_EQ(table, before);
}

TEST(MarkVerified, AfterMarkingTheReportListsNothingAndTablesAgree) {
    LogTable table = mixedTable();
    (void)MarkVerified(table, "07-08-2009");
    const auto report = BuildVerificationReport(table, "SP9XYZ", "d");
    EXPECT_EQ(tableLines(report, kUnverifiedTable), bandTable(zeroRows()));
    // Once nothing waits, every worked entry is a verified one, so the two tables must have the
    // same lines.
    EXPECT_EQ(tableLines(report, kVerifiedTable), tableLines(report, kWorkedTable));
    const std::vector<std::string> details(report.begin() + long(kDetailStart), report.end());
    // Ten empty lists stand for detail sections with no entries.
    EXPECT_EQ(details, detailSections(std::vector<std::vector<std::string>>(10)));
}

} // namespace
