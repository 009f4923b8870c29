// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ScoreSheet.h"

#include "RecordedOperations.h"

#include <gtest/gtest.h>

namespace {

// Checks the one-page score sheet that PrintScoreSheet draws from a LogTable. The fixture gives
// the table its labels, a test fills in calls and verifications, and print records the drawing for
// a look at texts by position. The sheet has four columns 550 apart, each with 100 entity rows
// above 10 zone rows, 25 positions from line to line. Calls decide the band marks, while calls and
// verifications together decide the points in the heading.
class ScoreSheet : public testing::Test {
protected:
    // Every row first gets a blank label of full width. Only the first and last zone and two
    // entities get real labels, enough to check both ends of the zone block and the step to the
    // second column.
    ScoreSheet() {
        for (int row = 1; row <= LogTable::kRowCount; ++row)
            table.setCell(row, 0, std::string(LogRow::kLabelWidth, ' '));
        table.setCell(1, 0, entityLabel(' ', "1A0", "Sov. Mil. Order of Malta"));
        table.setCell(150, 0, entityLabel('D', "ZS9", "Walvis Bay"));
        table.setCell(LogTable::zoneRowNumber(1), 0, padCut(" |01   |VE KL", 32));
        table.setCell(LogTable::zoneRowNumber(40), 0, padCut(" |40   |JW TF OX", 32));
    }

    // Takes the table as the test left it, so calls and verifications must be set before this. The
    // lower-case default call lets the heading test see it turned into capitals.
    std::vector<PrintOperation> print(const std::string& call = "sp5xyz") {
        OperationsRecorder recorder;
        EXPECT_EQ(PrintScoreSheet(recorder, table, call, "12.03.2004"), PrintOutcome::Printed);
        return recorder.operations();
    }

    LogTable table;
};

TEST_F(ScoreSheet, HeadingInDrawingOrder) {
    const auto ops = print();
    // The first eleven operations run from Begin to the top line of the first column's frame, so
    // this also fixes where the small font is set.
    const std::vector<PrintOperation> heading(ops.begin(), ops.begin() + 11);
    const std::vector<PrintOperation> expected{
        {.kind = Kind::Begin},
        fontOp("Courier New", 10, false),
        textOp(200, 125, "Quorvel - zestawienie podmiot\xF3w DXCC dla: "),
        fontOp("Courier New", 16, true),
        textOp(1400, 120, "SP5XYZ"),
        fontOp("Courier New", 10, false),
        textOp(200, 200, "Data: 12.03.2004"),
        textOp(700, 200, "Punkty zweryfikowowane: 0"),
        textOp(1500, 200, "Punkty do zweryfikowowania: 0"),
        fontOp("Courier New", 6, false),
        textOp(100, 250, "+----------------------------------+"),
    };
    EXPECT_EQ(heading, expected);
    EXPECT_EQ(ops.back().kind, Kind::End);
}

TEST_F(ScoreSheet, OnePageWithFrameEntitiesAndZones) {
    const auto ops = print();
    EXPECT_EQ(countKind(ops, Kind::NewPage), 0);
    // Five heading texts, eight frame lines in each of four columns, then 400 entity rows and 40
    // zone rows. Rows without a call are drawn too.
    EXPECT_EQ(countKind(ops, Kind::Text), 5 + 4 * 8 + 400 + 40);
    for (int column = 0; column < 4; ++column) {
        const int x = 550 * column + 100;
        EXPECT_EQ(textsAt(ops, x, 275),
                  std::vector<std::string>{"|  Pfx  | Podmiot        |8|4|2|1|1|"});
        EXPECT_EQ(textsAt(ops, x, 2875),
                  std::vector<std::string>{"|  CQZ  | Prefiksy       |         |"});
        EXPECT_EQ(textsAt(ops, x, 3175),
                  std::vector<std::string>{"+----------------------------------+"});
    }
    for (const PrintOperation& op : ops) {
        if (op.kind == Kind::Text && op.y >= 250) {
            // One bar, 24 characters of label, another bar and five marks with a bar each: 1 + 24
            // + 1 + 10 = 36. A line of any other length would break the frame.
            EXPECT_EQ(op.text.size(), 36u) << op.y;
        }
    }
}

TEST_F(ScoreSheet, MarksEveryBandWorkedWhateverItsVerification) {
    // Row 1 has calls on bands 1 and 4, only the first verified, and both get an x. In row 150
    // just band 5 has a call, so the verification on band 3 leaves no mark.
    table.row(1).call(1) = "K1ABC";
    table.row(1).verification(1) = "12-03-2004";
    table.row(1).call(4) = "W2XY";
    table.row(150).call(5) = "ZS9A";
    table.row(150).verification(3) = "orphan"; // no call: no mark
    table.row(LogTable::zoneRowNumber(40)).call(2) = "OX3XR";
    const auto ops = print();
    // The first 24 characters of an entity label, characters 3..24 of a zone label.
    EXPECT_EQ(textsAt(ops, 100, 350),
              std::vector<std::string>{"| |1A0  |Sov. Mil. Order |x| | |x| |"});
    // Row 150 is row 50 of the second column.
    EXPECT_EQ(textsAt(ops, 650, 25 * 50 + 325),
              std::vector<std::string>{"|D|ZS9  |Walvis Bay      | | | | |x|"});
    EXPECT_EQ(textsAt(ops, 100, 2925),
              std::vector<std::string>{"|  01   |VE KL" + std::string(11, ' ') + "| | | | | |"});
    // Zone 40 is the tenth zone of the fourth column: x = 550 × 3 + 100 = 1750 and y = 2925 + 9 ×
    // 25 = 3150.
    EXPECT_EQ(textsAt(ops, 1750, 3150),
              std::vector<std::string>{"|  40   |JW TF OX" + std::string(8, ' ') + "| |x| | | |"});
    EXPECT_EQ(textsAt(ops, 100, 375),
              std::vector<std::string>{"|" + std::string(24, ' ') + "| | | | | |"});
}

// Points to verify are all worked points less the verified ones; no filter plays a part.
TEST_F(ScoreSheet, PointsToVerifyAreWorkedLessVerified) {
    // The zone gives 15 points and each entity band 1, so worked is 15 + 2 + 1 = 18. Verified are
    // the zone and row 150, 15 + 1 = 16, which leaves 2. Texts as different as "x" and "2004" both
    // count as verified.
    table.row(LogTable::zoneRowNumber(1)).call(1) = "VE3A";
    table.row(LogTable::zoneRowNumber(1)).verification(1) = "x";
    table.row(1).call(2) = "1A0KM";
    table.row(1).call(3) = "1A0KM";
    table.row(150).call(3) = "ZS9A";
    table.row(150).verification(3) = "2004";
    const auto ops = print();
    EXPECT_EQ(textsAt(ops, 700, 200), std::vector<std::string>{"Punkty zweryfikowowane: 16"});
    EXPECT_EQ(textsAt(ops, 1500, 200), std::vector<std::string>{"Punkty do zweryfikowowania: 2"});
}

TEST_F(ScoreSheet, EmptyCallLeavesTheCallBlank) {
    const auto ops = print("");
    // The text operation is still there, only empty, so the drawing order does not depend on the
    // call.
    EXPECT_EQ(textsAt(ops, 1400, 120), std::vector<std::string>{""});
    EXPECT_EQ(textsAt(ops, 200, 125),
              std::vector<std::string>{"Quorvel - zestawienie podmiot\xF3w DXCC dla: "});
}

TEST_F(ScoreSheet, LabelsNotYetLoadedStillGiveFullWidthLines) {
    // A new table drops the fixture's labels, so the layout itself has to pad them to 24
    // characters.
    table = LogTable();
    const auto ops = print();
    const std::string blankRow = "|" + std::string(24, ' ') + "| | | | | |";
    EXPECT_EQ(textsAt(ops, 100, 350), std::vector<std::string>{blankRow});
    EXPECT_EQ(textsAt(ops, 100, 2925), std::vector<std::string>{blankRow});
}

TEST_F(ScoreSheet, LandscapePageIsRefusedBeforeAnythingIsDrawn) {
    OperationsRecorder recorder(PageOrientation::Landscape);
    EXPECT_EQ(PrintScoreSheet(recorder, table, "SP5XYZ", "12.03.2004"),
              PrintOutcome::RefusedLandscape);
    // Not even Begin may be recorded, so the refusal has to come before the page is started.
    EXPECT_TRUE(recorder.operations().empty());
}

} // namespace
