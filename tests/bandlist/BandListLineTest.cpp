// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListLine.h"
#include "common/CaseName.h"

#include "core/FixedText.h"

#include <gtest/gtest.h>

namespace {

// Checks how a log row becomes a fixed-width band list line, which rows enter the list, and how a
// line is read back by position. Rows are filled by hand in a LogTable, the builders turn them
// into lines, and the expectations compare whole lines or cut fields out of them. The line
// predicates are tested on text alone, without a table. The layout is shared by all these tests:
// 32 characters of label, 15 of call and 10 of verification, each followed by a bar.
std::string label(const std::string& text) {
    return padCut(text, LogRow::kLabelWidth);
}

// Fills the label and the two cells of one band; the other bands keep what a new row holds.
LogRow rowWith(const std::string& labelText, Band band, const std::string& call,
               const std::string& verification) {
    LogRow row;
    row.cells[0] = labelText;
    row.call(band) = call;
    row.verification(band) = verification;
    return row;
}

struct LineCase {
    const char* what;
    std::string label;
    std::string call;
    std::string verification;
    std::string expected;
};

class BuildLine : public testing::TestWithParam<LineCase> {};

// The same texts are put into each band in turn, so the line must not depend on the band it was
// taken from. The width is 32+1+15+1+10+1 = 60, whatever the length of the input.
TEST_P(BuildLine, FitsEachFieldToItsColumns) {
    const LineCase& c = GetParam();
    for (Band band : kAllBands) {
        const BandListLine line =
            buildBandListLine(rowWith(c.label, band, c.call, c.verification), band);
        EXPECT_EQ(line, c.expected) << c.what << ", band " << band;
        EXPECT_EQ(line.size(), band_list_line::kWidth);
    }
}

// Short fields are padded and long ones cut: the 19-letter call loses its last four letters, and
// "2004-03-12 extra" keeps its first ten characters. A label that is an empty string still yields
// 32 blanks, so the bars stay in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildLine,
    testing::Values(LineCase{"worked and verified", label(" |1S   |Spratly Islands"), "1S9ZTO",
                             "12-03-2004",
                             " |1S   |Spratly Islands         |1S9ZTO         |12-03-2004|"},
                    LineCase{"nothing worked", label(" |3A   |Monaco"), "", "",
                             " |3A   |Monaco                  |               |          |"},
                    LineCase{"empty label before any load", "", "", "",
                             "                                |               |          |"},
                    LineCase{"long call and verification are cut", label("D|ZS9  |Walvis Bay"),
                             "ABCDEFGHIJKLMNOPQRS", "2004-03-12 extra",
                             "D|ZS9  |Walvis Bay              |ABCDEFGHIJKLMNO|2004-03-12|"},
                    LineCase{"long label is cut to 32", std::string(40, 'x'), "K1", "",
                             std::string(32, 'x') + "|K1             |          |"}),
    namedBy(&LineCase::what));

TEST(BuildLine, TakesTheCellsOfTheRequestedBandOnly) {
    LogRow row;
    row.cells[0] = label(" |1S   |Spratly Islands");
    row.call(2) = "SP40M";
    row.call(3) = "SP20M";
    row.verification(3) = "ok";
    // field() counts from 1: position 34 is index 33, the first character of the call, and 50 is
    // the first of the verification.
    EXPECT_EQ(band_list_line::field(buildBandListLine(row, 2), 34, 15), padCut("SP40M", 15));
    EXPECT_EQ(band_list_line::field(buildBandListLine(row, 3), 34, 15), padCut("SP20M", 15));
    EXPECT_EQ(band_list_line::field(buildBandListLine(row, 3), 50, 10), padCut("ok", 10));
    // Band 3 has a verification and band 2 has none, so blanks here show that nothing leaks across
    // bands.
    EXPECT_EQ(band_list_line::field(buildBandListLine(row, 2), 50, 10), std::string(10, ' '));
}

TEST(BuildLines, EntityListShowsUsedSlotsInRowOrder) {
    LogTable table;
    table.row(1).cells[0] = label(" |1A0  |Sov. Mil. Order of Malta");
    table.row(2).cells[0] = label("D|1M4  |Minerva Reef");
    table.row(3).cells[0] = label(" |3A   |Monaco");
    // The remaining slots need labels of blanks. Left as empty strings, as in a new table, they
    // would be listed too.
    for (int number = 4; number <= LogTable::kEntitySlotCount; ++number)
        table.row(number).cells[0] = label("");
    table.row(3).call(5) = "3A2MW";

    const auto lines = buildBandListLines(table, 5, SlotKind::Entity);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 8), " |1A0  |");
    EXPECT_EQ(lines[1].substr(0, 8), "D|1M4  |");
    EXPECT_EQ(lines[2].substr(33, 5), "3A2MW");
}

// An empty string as label means the row was never loaded and keeps it in the list; a label of
// blanks, as in the test above, marks an unused entity slot and drops it.
TEST(BuildLines, BeforeAnyLoadEveryRowIsListed) {
    const LogTable empty;
    EXPECT_EQ(buildBandListLines(empty, 1, SlotKind::Entity).size(), 400u);
    const auto zones = buildBandListLines(empty, 1, SlotKind::Zone);
    ASSERT_EQ(zones.size(), 40u);
    EXPECT_EQ(zones[0],
              std::string(32, ' ') + "|" + std::string(15, ' ') + "|" + std::string(10, ' ') + "|");
}

// Blank labels drop a row from the entity list but not from the zone list, so zone 40 is still the
// last line, with its call at index 33.
TEST(BuildLines, ZoneListHoldsAllFortyZonesEvenWithBlankLabels) {
    LogTable table;
    for (int zone = 1; zone <= LogTable::kZoneCount; ++zone)
        table.row(LogTable::zoneRowNumber(zone)).cells[0] = label("");
    table.row(LogTable::zoneRowNumber(1)).cells[0] = label(" |01   |VE KL");
    table.row(LogTable::zoneRowNumber(40)).call(1) = "UA0K";
    const auto lines = buildBandListLines(table, 1, SlotKind::Zone);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines.front().substr(0, 13), " |01   |VE KL");
    EXPECT_EQ(lines.back().substr(33, 4), "UA0K");
}

// Position two is index 1, where a loaded label has its first bar. Just zone 7 is affected: 40 - 1
// = 39.
TEST(BuildLines, ZoneRowWithSemicolonAtPositionTwoIsLeftOut) {
    LogTable table;
    table.row(LogTable::zoneRowNumber(7)).cells[0] = label(" ;07");
    EXPECT_EQ(buildBandListLines(table, 1, SlotKind::Zone).size(), 39u);
}

// A plain offset from a zero-based list position: plus 1 for entities, plus 401 for zones, whose
// rows follow the 400 entity slots.
TEST(RowNumber, MapsListPositionsBackToRows) {
    EXPECT_EQ(bandListRowNumber(SlotKind::Entity, 0), 1);
    EXPECT_EQ(bandListRowNumber(SlotKind::Entity, 339), 340);
    EXPECT_EQ(bandListRowNumber(SlotKind::Zone, 0), 401);
    EXPECT_EQ(bandListRowNumber(SlotKind::Zone, 39), 440);
}

struct TestCase {
    const char* what;
    std::string line;
    bool hasCall;
    bool hasVerification;
    bool current;
    bool deleted;
};

class LineTests : public testing::TestWithParam<TestCase> {};

// To verify means a call without a verification, so that expectation is derived from two others
// instead of being a column of its own.
TEST_P(LineTests, LookAtTheLineAlone) {
    const TestCase& c = GetParam();
    EXPECT_EQ(lineHasCall(c.line), c.hasCall) << c.what;
    EXPECT_EQ(lineHasVerification(c.line), c.hasVerification) << c.what;
    EXPECT_EQ(lineIsCurrentEntity(c.line), c.current) << c.what;
    EXPECT_EQ(lineIsDeletedEntity(c.line), c.deleted) << c.what;
    EXPECT_EQ(lineIsToVerify(c.line), c.hasCall && !c.hasVerification) << c.what;
}

// The call field starts at position 34. A call shifted by one blank is still seen, one shifted by
// two is not, and neither is a verification that starts at its third character. A status other
// than blank or D makes a line neither current nor deleted. The empty text must give false
// throughout, not read past its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTests,
    testing::Values(
        TestCase{"worked current", " |3A   |Monaco                  |3A2MW          |          |",
                 true, false, true, false},
        TestCase{"verified deleted", "D|1M4  |Minerva Reef            |A35X           |2004-01-01|",
                 true, true, false, true},
        TestCase{"call starting at 35 still counts",
                 " |3A   |Monaco                  | X             |          |", true, false, true,
                 false},
        TestCase{"call starting at 36 is not seen",
                 " |3A   |Monaco                  |  X            |  x       |", false, false, true,
                 false},
        TestCase{"verification without call",
                 "D|1M4  |Minerva Reef            |               |ok        |", false, true, false,
                 true},
        TestCase{"zone label with other status",
                 "x|01   |VE KL                   |VE8X           |          |", true, false, false,
                 false},
        TestCase{"short text is not a line with anything", "", false, false, false, false}),
    namedBy(&TestCase::what));

} // namespace
