// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"
#include "common/CaseName.h"

#include "RecordedOperations.h"

#include <gtest/gtest.h>

namespace {

// Checks band list printouts by the drawing calls they make, with no printer involved. Small
// helpers build the lines and wrap them in a BandListPrintout, record() has PrintBandList draw it
// on an OperationsRecorder, and the tests compare whole runs of operations or the texts found at
// one x and y. The last two tests go a step back and check how a printout is filled from a
// LogTable or from an open BandList. Texts and positions are compared exactly, so wording,
// spelling and blanks must match what the printing code draws.
const std::string kDate = "12.03.2004";

// Builds a line the way the program does, from a log row with just band 1 filled. Call and
// verification are independent, so a test can also make an entry with a verification and no call.
BandListLine line(char status, const std::string& prefix, const std::string& call = "",
                  const std::string& verification = "") {
    LogRow row;
    row.cells[0] = entityLabel(status, prefix, "Entity " + prefix);
    row.call(1) = call;
    row.verification(1) = verification;
    return buildBandListLine(row, 1);
}

// The label is padded to 32 characters, the width the blank entity labels in this file have too;
// zone 3 gives " |3" and 29 blanks.
BandListLine zoneLine(int zone, const std::string& call = "") {
    LogRow row;
    row.cells[0] = padCut(" |" + std::to_string(zone), 32);
    row.call(1) = call;
    return buildBandListLine(row, 1);
}

// An entity list of `count` lines; every third worked, every sixth also verified.
std::vector<BandListLine> entityLines(int count) {
    std::vector<BandListLine> lines;
    for (int i = 0; i < count; ++i) {
        const std::string prefix = "P" + std::to_string(i);
        const bool worked = i % 3 == 0;
        // Entries 0 and 6 get a call and a date, entry 3 a call alone, entries 1 and 2 neither.
        lines.push_back(line(' ', prefix, worked ? "K" + std::to_string(i) : "",
                             worked && i % 2 == 0 ? "2004-03-12" : ""));
    }
    return lines;
}

// The band text and both counts are fixed and not worked out from the lines, so a test of the
// header does not depend on which lines it passes.
BandListPrintout printout(std::vector<BandListLine> lines, BandListLayout layout, PrintKind kind,
                          SlotKind list = SlotKind::Entity) {
    BandListPrintout p;
    p.lines = std::move(lines);
    p.list = list;
    p.bandText = "80m";
    p.verifiedPanel = "17/18";
    p.toVerifyPanel = "5/6";
    // Given in small letters on purpose: the expected texts have SP5XYZ, so they also prove that
    // the call is put in capitals.
    p.stationCall = "sp5xyz";
    p.dateText = kDate;
    p.layout = layout;
    p.kind = kind;
    return p;
}

// Checks what holds for any successful printout, that it begins with Begin and ends with End, and
// returns a copy because the recorder dies with this function. EXPECT is used since ASSERT cannot
// stand in a function that returns a value.
std::vector<PrintOperation> record(const BandListPrintout& p) {
    OperationsRecorder recorder;
    EXPECT_EQ(PrintBandList(recorder, p), PrintOutcome::Printed);
    const auto& ops = recorder.operations();
    EXPECT_EQ(ops.front().kind, Kind::Begin);
    EXPECT_EQ(ops.back().kind, Kind::End);
    return ops;
}

// One blank and 59 dashes, 60 characters in all; the line below has a blank and 70 dashes, so 71.
const std::string kDashes60 = " " + std::string(59, '-');
const std::string kDashes70 = " " + std::string(70, '-');

// --- normal layout, complete and verified lists ---

TEST(NormalList, HeaderOfTheCompleteList) {
    const auto ops = record(printout(entityLines(3), BandListLayout::Normal, PrintKind::Complete));
    // Operation 0 is Begin, already checked by record(); the next seven are the header, up to the
    // font of the lines.
    const std::vector<PrintOperation> header(ops.begin() + 1, ops.begin() + 8);
    // The byte \xF3 is "ó" in the one-byte Windows code page, and the literal is split by nothing
    // because "w" is not a hexadecimal digit.
    const std::vector<PrintOperation> expected{
        fontOp("courier new", 12, false),
        textOp(200, 125, "Zestawienie podmiot\xF3w DXCC za pasmo 80m"),
        fontOp("Courier New", 10, false),
        textOp(200, 200, "Data: " + kDate),
        textOp(700, 200, "Stan zweryfikowowanych: 17/18"),
        textOp(1500, 200, "Stan do zweryfikowowania: 5/6"),
        fontOp("Courier New", 6, false),
    };
    EXPECT_EQ(header, expected);
}

TEST(NormalList, FullEntityListFillsTwoPagesEachWithItsFooter) {
    // A page holds two columns of 100 lines, so 400 lines fill exactly two pages and need one page
    // break.
    const auto lines = entityLines(400);
    const auto ops = record(printout(lines, BandListLayout::Normal, PrintKind::Complete));
    ASSERT_EQ(countKind(ops, Kind::NewPage), 1);
    for (int page = 1; page <= 2; ++page) {
        const auto onPage = pageOf(ops, page);
        const std::string footer =
            " Zestawienie: SP5XYZ   " + kDate + "   Strona " + std::to_string(page) + "/2";
        // Both columns are full, so the dash lines and the footer come twice.
        EXPECT_EQ(textsAt(onPage, 1180, 3310), (std::vector<std::string>{footer, footer}));
        // The dash lines enclose the rows: the first row is at y 280 and the last at 30 * 99 + 280
        // = 3250, so the dashes stand one step outside, at 250 and 3280.
        for (const auto& [x, y] : {std::pair{50, 250}, {50, 3280}, {1180, 250}, {1180, 3280}})
            EXPECT_EQ(textsAt(onPage, x, y), (std::vector<std::string>{kDashes60, kDashes60}));
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < 100; ++row) {
                // Lines run down the left column, then the right one, then on to the next page:
                // page 2, right column, row 5 is 200 + 100 + 5 = 305.
                const size_t index = size_t(200 * (page - 1) + 100 * column + row);
                const auto texts = textsAt(onPage, 1130 * column + 50, 30 * row + 280);
                ASSERT_FALSE(texts.empty());
                // The last text at a spot is the one drawn on top; on page 2 the empty frame lies
                // under the lines in rows 90 to 99 of the right column.
                EXPECT_EQ(texts.back(), lines[index]);
            }
    }
}

TEST(NormalList, EntityListFrameIsDrawnFirstOnEachPageAndCoveredByLines) {
    const auto lines = entityLines(395);
    const auto ops = record(printout(lines, BandListLayout::Normal, PrintKind::Complete));
    const std::string frame = " |     |                        |               |          |";
    const auto page2 = pageOf(ops, 2);
    // The frame fills rows 90..99 of the right column: row 89 has none, row 90 has it under
    // line 390.
    EXPECT_EQ(textsAt(page2, 1180, 30 * 89 + 280), std::vector<std::string>{lines[389]});
    // Texts come back in the order they were drawn, so this also proves that the frame is drawn
    // before the line; the other way round it would print over the entry.
    EXPECT_EQ(textsAt(page2, 1180, 30 * 90 + 280), (std::vector<std::string>{frame, lines[390]}));
    // Row 94 of the right column holds line 394; rows 95..99 keep the frame.
    EXPECT_EQ(textsAt(page2, 1180, 30 * 94 + 280), (std::vector<std::string>{frame, lines[394]}));
    EXPECT_EQ(textsAt(page2, 1180, 30 * 95 + 280), std::vector<std::string>{frame});
    EXPECT_EQ(textsAt(page2, 1180, 30 * 99 + 280), std::vector<std::string>{frame});
    // Only the full left column of page 2 closes with the dash lines and the footer.
    EXPECT_EQ(textsAt(page2, 1180, 3310),
              std::vector<std::string>{" Zestawienie: SP5XYZ   " + kDate + "   Strona 2/2"});
    EXPECT_EQ(textsAt(page2, 1180, 3280), std::vector<std::string>{kDashes60});
}

TEST(NormalList, ZoneListPrintsOneColumnWithoutFooter) {
    std::vector<BandListLine> lines;
    for (int zone = 1; zone <= 40; ++zone)
        lines.push_back(zoneLine(zone, zone == 3 ? "VE3A" : ""));
    const auto ops =
        record(printout(lines, BandListLayout::Normal, PrintKind::Complete, SlotKind::Zone));
    EXPECT_EQ(countKind(ops, Kind::NewPage), 0);
    EXPECT_EQ(textsAt(ops, 200, 125),
              std::vector<std::string>{"Zestawienie stref CQ za pasmo 80m"});
    // Four header texts (title, date and two counts) and the 40 zones; the exact total rules out
    // an entity frame, dash lines or a footer anywhere on the page.
    EXPECT_EQ(countKind(ops, Kind::Text), 4 + 40);
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ(textsAt(ops, 50, 30 * k + 280), std::vector<std::string>{lines[size_t(k)]});
    EXPECT_TRUE(textsContaining(ops, "Strona").empty());
    EXPECT_TRUE(textsContaining(ops, "-----").empty());
}

TEST(NormalList, VerifiedListBlanksTheCallsOfEntriesNotVerified) {
    // One entry of each sort: verified, worked but not verified, not worked, and a verification
    // without a call. The simplified layout is tested below with the same four.
    const std::vector<BandListLine> lines{line(' ', "1A0", "1A0KM", "2004-03-12"),
                                          line('D', "ZS9", "ZS9A"), line(' ', "3A"),
                                          line(' ', "4U", "", "orphan")};
    const auto ops = record(printout(lines, BandListLayout::Normal, PrintKind::Verified));
    EXPECT_TRUE(textsAt(ops, 1500, 200).empty()) << "no count to verify on the verified list";
    EXPECT_EQ(textsAt(ops, 700, 200), std::vector<std::string>{"Stan zweryfikowowanych: 17/18"});
    const auto rowText = [&](int k) { return textsAt(ops, 50, 30 * k + 280).at(0); };
    EXPECT_EQ(rowText(0), lines[0]);
    // The first 33 characters, the label and its bar, stay; the 15 of the call and the 10 of the
    // date turn blank with their bars kept, so the line is still 60 characters wide.
    EXPECT_EQ(rowText(1),
              lines[1].substr(0, 33) + std::string(15, ' ') + "|" + std::string(10, ' ') + "|");
    EXPECT_EQ(rowText(2), lines[2]);
    // An entry with a verification but no call prints unchanged: it has no call to hide, and its
    // verification text stays.
    EXPECT_EQ(rowText(3), lines[3]);
}

TEST(NormalList, ExactlyTwoHundredLinesEndWithoutAnEmptySecondPage) {
    const auto ops =
        record(printout(entityLines(200), BandListLayout::Normal, PrintKind::Complete));
    EXPECT_EQ(countKind(ops, Kind::NewPage), 0);
    EXPECT_EQ(textsContaining(ops, "Strona 1/2").size(), 2u);
}

// --- normal layout, list to verify ---

std::vector<BandListLine> linesToVerify(int count) {
    // The list starts with a verified entry and has an unworked N entry after each T entry, so a
    // filter that lets either through is noticed. Entry T with number i stands at index 2 * i + 1.
    std::vector<BandListLine> lines{line(' ', "V", "V1", "done")};
    for (int i = 0; i < count; ++i) {
        lines.push_back(line(' ', "T" + std::to_string(i), "T" + std::to_string(i)));
        lines.push_back(line(' ', "N" + std::to_string(i)));
    }
    return lines;
}

TEST(ListToVerify, HeaderAndFirstLines) {
    const auto lines = linesToVerify(2);
    const auto ops = record(printout(lines, BandListLayout::Normal, PrintKind::ToVerify));
    // The whole printout is compared, which proves that V, N0 and N1 are left out and leave no
    // gap: entries are 50 apart from y 330, and the closing dashes take the next step, 430.
    const std::vector<PrintOperation> expected{
        {.kind = Kind::Begin},
        fontOp("courier new", 11, false),
        textOp(200, 125, "Zestawienie podmiot\xF3w DXCC dla: "),
        fontOp("courier new", 16, true),
        textOp(1200, 115, "SP5XYZ"),
        fontOp("Courier New", 10, false),
        textOp(1800, 125, "Data: " + kDate),
        textOp(200, 180, "Stan zweryfikowowanych:   17/18"),
        textOp(200, 220, "Stan do zweryfikowowania: 5/6"),
        fontOp("Courier New", 11, false),
        textOp(200, 280, kDashes70),
        textOp(200, 330, lines[1]),
        textOp(200, 380, lines[3]),
        textOp(200, 430, kDashes70),
        textOp(600, 3250, " Zestawienie: SP5XYZ   " + kDate + "   Strona 1"),
        {.kind = Kind::End},
    };
    EXPECT_EQ(ops, expected);
}

TEST(ListToVerify, FiftySeventhEntryGoesToASecondPage) {
    const auto ops =
        record(printout(linesToVerify(57), BandListLayout::Normal, PrintKind::ToVerify));
    ASSERT_EQ(countKind(ops, Kind::NewPage), 1);
    const auto page1 = pageOf(ops, 1);
    const auto page2 = pageOf(ops, 2);
    // Page 1 takes 56 entries. The last, T55, is at 330 + 50 * 55 = 3080, the same as 50 * 56 +
    // 280 in the next check.
    EXPECT_EQ(textsContaining(page1, "|T").size(), 56u);
    EXPECT_EQ(textsAt(page1, 200, 50 * 56 + 280).at(0).substr(0, 6), " |T55 ");
    EXPECT_EQ(textsAt(page1, 600, 3250),
              std::vector<std::string>{" Zestawienie: SP5XYZ   " + kDate + "   Strona 1"});
    // The second page starts straight with its entry at y 330, with no header, font change or
    // upper dash line. Index 2 * 56 + 1 = 113 is T56, the 57th entry.
    const std::vector<PrintOperation> expected2{
        textOp(200, 330, linesToVerify(57)[2 * 56 + 1]),
        textOp(200, 380, kDashes70),
        textOp(600, 3250, " Zestawienie: SP5XYZ   " + kDate + "   Strona 2"),
        {.kind = Kind::End},
    };
    EXPECT_EQ(page2, expected2);
}

TEST(ListToVerify, NothingToVerifyPrintsTheFrameAndFooter) {
    // Two ways to have nothing to print: a list whose one entry is already verified, and a list
    // with no entries at all. Both must end alike, with the two dash lines one step apart.
    for (const auto& lines : {linesToVerify(0), std::vector<BandListLine>{}}) {
        const auto ops = record(printout(lines, BandListLayout::Normal, PrintKind::ToVerify));
        const std::vector<PrintOperation> tail(ops.end() - 4, ops.end());
        const std::vector<PrintOperation> expected{
            textOp(200, 280, kDashes70),
            textOp(200, 330, kDashes70),
            textOp(600, 3250, " Zestawienie: SP5XYZ   " + kDate + "   Strona 1"),
            {.kind = Kind::End},
        };
        EXPECT_EQ(tail, expected);
    }
}

TEST(ListToVerify, WithoutStationCallTheFooterKeepsItsBlanks) {
    auto p = printout(linesToVerify(1), BandListLayout::Normal, PrintKind::ToVerify);
    p.stationCall.clear();
    const auto ops = record(p);
    // The empty call leaves the blank before it and the three after it, four in a row. The call's
    // own text in the header is still drawn, as an empty string.
    EXPECT_EQ(textsAt(ops, 600, 3250),
              std::vector<std::string>{" Zestawienie:    " + kDate + "   Strona 1"});
    EXPECT_EQ(textsAt(ops, 1200, 115), std::vector<std::string>{""});
}

// --- simplified layout ---

struct SimplifiedCase {
    const char* name;
    PrintKind kind;
    // Character k belongs to entry k of the test's list, so the string must have as many
    // characters as the list has entries.
    std::string marks; // for: verified, to verify, not worked, verification without call
    bool verifiedCount;
    bool countToVerify;
};

class SimplifiedList : public testing::TestWithParam<SimplifiedCase> {};

TEST_P(SimplifiedList, MarksAndCountsFollowTheKind) {
    const SimplifiedCase& c = GetParam();
    const std::vector<BandListLine> lines{line(' ', "1A0", "1A0KM", "2004-03-12"),
                                          line('D', "ZS9", "ZS9A"), line(' ', "3A"),
                                          line(' ', "4U", "", "orphan")};
    const auto ops = record(printout(lines, BandListLayout::Simplified, c.kind));
    EXPECT_EQ(textsAt(ops, 700, 200).size(), c.verifiedCount ? 1u : 0u);
    EXPECT_EQ(textsAt(ops, 1500, 200).size(), c.countToVerify ? 1u : 0u);
    for (size_t k = 0; k < lines.size(); ++k) {
        // A bar, the 33 characters of the label with its own bar, the mark and a closing bar: 36
        // characters, as wide as the dash lines. Rows are 25 apart from y 350.
        const std::string expected = "|" + lines[k].substr(0, 33) + c.marks[k] + "|";
        EXPECT_EQ(textsAt(ops, 100, 25 * int(k) + 350), std::vector<std::string>{expected});
    }
    // A deleted entity prints like any other, its "D" second in the text.
    EXPECT_EQ(textsAt(ops, 100, 375).at(0).substr(0, 3), "|D|");
}

// The complete list marks entries with a call, the verified list goes by the verification alone,
// so the entry without a call is marked too, and the list to verify wants a call without a
// verification.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SimplifiedList,
    testing::Values(SimplifiedCase{"complete", PrintKind::Complete, "xx  ", true, true},
                    SimplifiedCase{"verified", PrintKind::Verified, "x  x", true, false},
                    SimplifiedCase{"to_verify", PrintKind::ToVerify, " x  ", false, true}),
    namedBy(&SimplifiedCase::name));

TEST(SimplifiedList, EntityListHasFourColumnsWithTheirFrame) {
    // Four columns of 100 rows hold the entity list on one page; the last of the 395 lines is
    // number 300 + 94, in the fourth column.
    const auto lines = entityLines(395);
    const auto ops = record(printout(lines, BandListLayout::Simplified, PrintKind::Complete));
    EXPECT_EQ(countKind(ops, Kind::NewPage), 0);
    EXPECT_EQ(textsAt(ops, 200, 125),
              std::vector<std::string>{"Zestawienie podmiot\xF3w DXCC za pasmo 80m"});
    EXPECT_EQ(ops[1], fontOp("courier new", 10, false));
    const std::string dashes(36, '-');
    // Columns are 550 apart, so the fourth is at x 1750. The dashes stand above the first row, at
    // 325, and right after the hundredth, at 25 * 100 + 350 = 2850.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(textsAt(ops, 550 * column + 100, 325), std::vector<std::string>{dashes});
        EXPECT_EQ(textsAt(ops, 550 * column + 100, 2850), std::vector<std::string>{dashes});
    }
    const std::string frame = "| |     |                        | |";
    // Line 394 is row 94 of the fourth column; rows 95..99 keep the frame.
    EXPECT_EQ(textsAt(ops, 1750, 25 * 94 + 350).back().substr(0, 6), "| |P39");
    EXPECT_EQ(textsAt(ops, 1750, 25 * 95 + 350), std::vector<std::string>{frame});
    // Row 79 of the fourth column has both frame and line; the frame has to come first, or it
    // would cover the entry.
    EXPECT_EQ(textsAt(ops, 1750, 25 * 79 + 350).front(), frame);
    // From the upper dash line down, every text has the same width, so bars and dashes line up in
    // the fixed-width font.
    for (const PrintOperation& op : ops) {
        if (op.kind == Kind::Text && op.y >= 325) {
            EXPECT_EQ(op.text.size(), 36u);
        }
    }
}

TEST(SimplifiedList, ZoneListHasOneColumnBetweenTwoDashLines) {
    std::vector<BandListLine> lines;
    for (int zone = 1; zone <= 40; ++zone)
        lines.push_back(zoneLine(zone));
    const auto ops =
        record(printout(lines, BandListLayout::Simplified, PrintKind::Complete, SlotKind::Zone));
    EXPECT_EQ(textsAt(ops, 100, 325), std::vector<std::string>{std::string(36, '-')});
    // The closing dashes follow the last zone directly: 25 * 40 + 350 = 1350.
    EXPECT_EQ(textsAt(ops, 100, 1350), std::vector<std::string>{std::string(36, '-')});
    EXPECT_TRUE(textsAt(ops, 650, 325).empty());
    // y 2325 is row 79 of the fourth column, where the entity list has its frame; a zone list must
    // not draw it.
    EXPECT_TRUE(textsAt(ops, 1750, 2325).empty());
    EXPECT_EQ(textsAt(ops, 100, 25 * 39 + 350).size(), 1u);
}

// --- every layout ---

TEST(BandListPrintout, EmptyListPrintsItsHeaderAndEnds) {
    for (const BandListLayout layout : {BandListLayout::Normal, BandListLayout::Simplified})
        for (const PrintKind kind : {PrintKind::Complete, PrintKind::Verified}) {
            const auto ops = record(printout({}, layout, kind));
            EXPECT_EQ(textsAt(ops, 200, 125).size(), 1u);
            EXPECT_TRUE(textsContaining(ops, "Entity").empty());
            EXPECT_TRUE(textsContaining(ops, "Strona").empty());
        }
}

// One pair of layout and kind printed on a landscape page, with the outcome expected for it.
struct LandscapeCase {
    const char* name;
    BandListLayout layout;
    PrintKind kind;
    PrintOutcome outcome;
};

class LandscapePage : public testing::TestWithParam<LandscapeCase> {};

TEST_P(LandscapePage, SimplifiedLayoutIsRefusedNormalOnePrinted) {
    const LandscapeCase& c = GetParam();
    const BandListPrintout p = printout(entityLines(10), c.layout, c.kind);
    OperationsRecorder landscape(PageOrientation::Landscape);
    EXPECT_EQ(PrintBandList(landscape, p), c.outcome);
    if (c.outcome == PrintOutcome::RefusedLandscape) {
        // The refusal comes before anything is drawn, not even Begin, so no empty page goes to the
        // printer.
        EXPECT_TRUE(landscape.operations().empty());
    } else {
        OperationsRecorder portrait;
        PrintBandList(portrait, p);
        // The normal layout does not adapt to the page: the same operations at the same positions
        // are expected in both orientations.
        EXPECT_EQ(landscape.operations(), portrait.operations());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LandscapePage,
    testing::Values(LandscapeCase{"normal_complete", BandListLayout::Normal, PrintKind::Complete,
                                  PrintOutcome::Printed},
                    LandscapeCase{"normal_to_verify", BandListLayout::Normal, PrintKind::ToVerify,
                                  PrintOutcome::Printed},
                    LandscapeCase{"simplified_complete", BandListLayout::Simplified,
                                  PrintKind::Complete, PrintOutcome::RefusedLandscape},
                    LandscapeCase{"simplified_to_verify", BandListLayout::Simplified,
                                  PrintKind::ToVerify, PrintOutcome::RefusedLandscape}),
    namedBy(&LandscapeCase::name));

} // namespace

namespace {

TEST(BandListPrintoutFor, TakesTheLinesAndPanelsOfTheBand) {
    LogTable table;
    table.setCell(1, 0, entityLabel(' ', "1A0", "Malta"));
    table.setCell(2, 0, entityLabel('D', "ZS9", "Walvis Bay"));
    // Slots with a blank label are skipped, so the printout has two lines and not one for each
    // entity slot.
    for (int row = 3; row <= LogTable::kEntitySlotCount; ++row)
        table.setCell(row, 0, std::string(32, ' ')); // empty slots
    table.row(1).call(3) = "1A0KM";
    table.row(1).verification(3) = "2004-03-12";
    table.row(2).call(3) = "ZS9A";
    // A call on another band, there to show that lines and counts are taken from band 3 alone.
    table.row(2).call(4) = "ZS9B";
    const BandListPrintout entities = bandListPrintoutFor(table, 3, SlotKind::Entity);
    ASSERT_EQ(entities.lines.size(), 2u);
    EXPECT_EQ(entities.lines[1], buildBandListLine(table.row(2), 3));
    EXPECT_EQ(entities.bandText, "20m");
    // The second number counts deleted entities too, the first leaves them out: 1A0 is verified
    // and gives 1/1, while ZS9, marked D, waits for verification and gives 0/1.
    EXPECT_EQ(entities.verifiedPanel, "1/1");
    EXPECT_EQ(entities.toVerifyPanel, "0/1");

    table.row(LogTable::zoneRowNumber(7)).call(3) = "W7A";
    const BandListPrintout zones = bandListPrintoutFor(table, 3, SlotKind::Zone);
    // All 40 zones are listed although just one is worked. Zones cannot be deleted, so their
    // counts are single numbers.
    EXPECT_EQ(zones.lines.size(), 40u);
    EXPECT_EQ(zones.list, SlotKind::Zone);
    EXPECT_EQ(zones.verifiedPanel, "0");
    EXPECT_EQ(zones.toVerifyPanel, "1");
}

TEST(BandListPrintoutOf, PrintsTheListAsItStandsAfterAnEdit) {
    LogTable table;
    table.setCell(1, 0, entityLabel(' ', "1A0", "Malta"));
    table.setCell(2, 0, entityLabel(' ', "3A", "Monaco"));
    for (int row = 3; row <= LogTable::kEntitySlotCount; ++row)
        table.setCell(row, 0, std::string(32, ' '));
    BandList list;
    ASSERT_TRUE(list.open(table, 3, SlotKind::Entity, {}));
    // Positions in the list start at 0 and table rows at 1, so this picks 3A in row 2.
    list.select(1);
    // An edit has to be started before it can be confirmed; startEdit() may return something other
    // than an EntryEdit, and then the rest of the test would mean nothing.
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(list.startEdit()));
    ASSERT_TRUE(list.confirmEdit(table, "3A2MW"));

    const BandListPrintout printout = bandListPrintoutOf(list);
    ASSERT_EQ(printout.lines.size(), 2u);
    // The line comes from the open list but is compared with one built from the table, so the
    // confirmed call must have reached both.
    EXPECT_EQ(printout.lines[1], buildBandListLine(table.row(2), 3));
    EXPECT_EQ(printout.verifiedPanel, "0/0");
    // The new call has no verification yet, so 3A counts as waiting, and it is not deleted, which
    // puts it in both numbers.
    EXPECT_EQ(printout.toVerifyPanel, "1/1");
}

} // namespace
