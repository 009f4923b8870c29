// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/EntryConfirmation.h"
#include "common/CaseName.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"

#include <gtest/gtest.h>

namespace {

// Passed to call() and verification() of a row to pick the cells of one band. A later test uses
// band 1 as well, so that a mix-up of bands would show.
constexpr Band k20m = 3;

// Labels must have a fixed width because the list lines are cut by position: status in column 0,
// prefix in columns 2 to 6, name from column 8, with bars between them.
std::string label(const std::string& text) {
    return padCut(text, LogRow::kLabelWidth);
}

// A table with a current entity, a deleted one and a verified one in rows 1..3.
LogTable sampleTable() {
    // Row n appears at list index n - 1. Row 3 has a call and a verification, so index 2 cannot be
    // opened. Row 4 has a call without a verification, so index 3 can be edited or cleared. Zone 2
    // carries the status "x" to show that a zone counts whatever its status.
    LogTable table;
    table.row(1).cells[0] = label(" |3A   |Monaco");
    table.row(2).cells[0] = label("D|ZS9  |Walvis Bay");
    table.row(3).cells[0] = label(" |1S   |Spratly Islands");
    table.row(3).call(k20m) = "1S9ZTO";
    table.row(3).verification(k20m) = "2004-03-12";
    table.row(4).cells[0] = label(" |4U1U |United Nations HQ");
    table.row(4).call(k20m) = "4U1UN";
    table.row(LogTable::zoneRowNumber(1)).cells[0] = label(" |01   |VE KL");
    table.row(LogTable::zoneRowNumber(2)).cells[0] = label("x|02   |VE");
    return table;
}

// Use this for lines that can be opened. For a refused line, std::get throws
// std::bad_variant_access and the test fails there.
EntryEdit openAt(const std::vector<BandListLine>& lines, int index) {
    auto opened = openEntry(lines, index);
    return std::get<EntryEdit>(opened);
}

TEST(OpenEntry, RefusesNoSelectionAndVerifiedLines) {
    const LogTable table = sampleTable();
    // Both ends of the index range are tried: -1 and one past the last line give the same refusal
    // as no selection at all.
    const auto lines = buildBandListLines(table, k20m, SlotKind::Entity);
    EXPECT_EQ(std::get<EntryRefusal>(openEntry(lines, -1)), EntryRefusal::NoSelection);
    EXPECT_EQ(std::get<EntryRefusal>(openEntry(lines, int(lines.size()))),
              EntryRefusal::NoSelection);
    EXPECT_EQ(std::get<EntryRefusal>(openEntry(lines, 2)), EntryRefusal::Verified);
    EXPECT_EQ(entryRefusalMessage(EntryRefusal::NoSelection),
              "Wybierz podmiot DXCC do aktualizacji!");
    EXPECT_EQ(entryRefusalMessage(EntryRefusal::Verified),
              QStringLiteral("Nie można zmieniać zweryfikowanych danych!"));
}

TEST(OpenEntry, TakesPrefixNameAndCallOfTheLine) {
    const LogTable table = sampleTable();
    const auto lines = buildBandListLines(table, k20m, SlotKind::Entity);
    const EntryEdit worked = openAt(lines, 3);
    EXPECT_EQ(worked.editIndex, 3);
    EXPECT_EQ(worked.editLine, lines[3]);
    EXPECT_TRUE(worked.hadCall);
    EXPECT_EQ(worked.prefixText(), "4U1U ");
    // The parts keep their padding: 5 characters of prefix, 24 of name and 15 of call. "United
    // Nations HQ" has 17 characters, so seven blanks follow it.
    EXPECT_EQ(worked.nameText(), padCut("United Nations HQ", 24));
    EXPECT_EQ(worked.callText(), padCut("4U1UN", 15));
    // Monaco has no call on this band. The line still opens, with hadCall false.
    EXPECT_FALSE(openAt(lines, 0).hadCall);
}

struct NormalizeCase {
    const char* what;
    std::string typed;
    std::string expected;
};

class Normalize : public testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize, RemovesLeadingBlanksPadsAndCuts) {
    EXPECT_EQ(normalizeEnteredCall(GetParam().typed), GetParam().expected);
}

// The first character decides what happens to blanks. " SP 1 ABC" starts with one and loses them
// all, while "SP 1ABC  " starts with a letter and keeps its inner blank. The result is then padded
// or cut to 15, so 17 letters end at "O".
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalize,
    testing::Values(
        NormalizeCase{"plain call", "SP1ABC", "SP1ABC         "},
        NormalizeCase{"leading blank drops inner blanks", " SP 1 ABC", "SP1ABC         "},
        NormalizeCase{"inner blank kept", "SP 1ABC  ", "SP 1ABC        "},
        NormalizeCase{"full width of blanks", std::string(15, ' '), std::string(15, ' ')},
        NormalizeCase{"nothing", "", std::string(15, ' ')},
        NormalizeCase{"three blanks", "   ", std::string(15, ' ')},
        NormalizeCase{"too long", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"}),
    namedBy(&NormalizeCase::what));

TEST(AcceptedCallText, DropsFieldSeparatorsAndControlCharacters) {
    EXPECT_EQ(acceptedCallText("SP1;ABC"), "SP1ABC");
    EXPECT_EQ(acceptedCallText("K1\r\nA\tB\x7F"), "K1AB");
    // Bytes above 0x7F must survive: in Windows-1250 these two are Polish letters. The literal is
    // split before "D" because a hex escape takes every hex digit that follows, and "\xD3D" would
    // be read as one escape.
    EXPECT_EQ(acceptedCallText("SP/\xA3\xD3"
                               "D"),
              "SP/\xA3\xD3"
              "D");
}

// index is a position in the list, not a row number. callCell is the unpadded text for the table.
// In delta the first number moves for a current entity and for a zone, the second for an entity of
// either status, so a deleted entity gives {0, 1, 0, 0}.
struct ConfirmCase {
    const char* what;
    SlotKind kind;
    int index;
    std::string typed;
    std::string callCell;
    BandListCounters delta;
    bool setsModifiedMark;
};

class Confirm : public testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirm, ChangesLineCountersCellsAndMark) {
    const ConfirmCase& c = GetParam();
    LogTable table = sampleTable();
    const auto lines = buildBandListLines(table, k20m, c.kind);
    const BandListCounters before = countBandListLines(lines, c.kind);
    const EntryEdit edit = openAt(lines, c.index);

    // confirmEntry works out the new state and leaves the table as it is. The change reaches the
    // table through writeEntry further down.
    const EntryResult result = confirmEntry(edit, c.typed, c.kind, k20m, before, table);

    EXPECT_EQ(result.callCell, c.callCell) << c.what;
    EXPECT_EQ(result.verificationCell, "") << c.what;
    EXPECT_EQ(result.setsModifiedMark, c.setsModifiedMark) << c.what;
    EXPECT_EQ(result.fieldText, padCut(c.callCell, 15)) << c.what;
    EXPECT_EQ(result.line.size(), 60u) << c.what;
    // The first 33 characters hold status, prefix, name and their bars, and must come through
    // unchanged. The call takes the next 15, and the last 12 are an empty verification field of
    // ten blanks between two bars, which gives 60 in total.
    EXPECT_EQ(result.line.substr(0, 33), edit.editLine.substr(0, 33)) << c.what;
    EXPECT_EQ(result.line.substr(33, 15), result.fieldText) << c.what;
    EXPECT_EQ(result.line.substr(48), "|          |") << c.what;

    BandListCounters expected = before;
    expected += c.delta;
    EXPECT_EQ(result.counters, expected) << c.what;

    // The counters always agree with a list built again from the written table.
    writeEntry(table, k20m, result);
    EXPECT_EQ(table.row(result.rowNumber).call(k20m), c.callCell) << c.what;
    // Building the list again from the written table must give the same line that confirmEntry
    // predicted, so a caller can replace one line without a rebuild.
    const auto rebuilt = buildBandListLines(table, k20m, c.kind);
    EXPECT_EQ(rebuilt[size_t(c.index)], result.line) << c.what;
    EXPECT_EQ(countBandListLines(rebuilt, c.kind).workedCount, result.counters.workedCount)
        << c.what;
}

// The modified mark depends on the stored cell and not on the typed text: "4U1UN" with ten
// trailing blanks equals the stored call and sets no mark. Replacing one call by another sets the
// mark but moves no counter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Confirm,
    testing::Values(
        ConfirmCase{"adding a call to a current entity",
                    SlotKind::Entity,
                    0,
                    "3A2MW",
                    "3A2MW",
                    {1, 1, 0, 0},
                    true},
        ConfirmCase{"adding a call to a deleted entity",
                    SlotKind::Entity,
                    1,
                    "ZS9A",
                    "ZS9A",
                    {0, 1, 0, 0},
                    true},
        ConfirmCase{"clearing a call", SlotKind::Entity, 3, "", "", {-1, -1, 0, 0}, true},
        ConfirmCase{"fifteen blanks clear the call",
                    SlotKind::Entity,
                    3,
                    std::string(15, ' '),
                    "",
                    {-1, -1, 0, 0},
                    true},
        ConfirmCase{
            "replacing a call", SlotKind::Entity, 3, "4U1ITU", "4U1ITU", {0, 0, 0, 0}, true},
        ConfirmCase{"confirming unchanged",
                    SlotKind::Entity,
                    3,
                    "4U1UN          ",
                    "4U1UN",
                    {0, 0, 0, 0},
                    false},
        ConfirmCase{"a leading blank loses every blank",
                    SlotKind::Entity,
                    0,
                    " 3A 2 MW",
                    "3A2MW",
                    {1, 1, 0, 0},
                    true},
        ConfirmCase{"inner blanks stay after a letter",
                    SlotKind::Entity,
                    0,
                    "3A 2MW  ",
                    "3A 2MW",
                    {1, 1, 0, 0},
                    true},
        ConfirmCase{"a semicolon never reaches the table",
                    SlotKind::Entity,
                    0,
                    "3A;2MW",
                    "3A2MW",
                    {1, 1, 0, 0},
                    true},
        ConfirmCase{"nothing added to nothing", SlotKind::Entity, 0, "", "", {0, 0, 0, 0}, false},
        ConfirmCase{"adding a zone", SlotKind::Zone, 0, "VE8X", "VE8X", {1, 0, 0, 0}, true},
        ConfirmCase{"a zone of another status still counts and marks",
                    SlotKind::Zone,
                    1,
                    "VE3X",
                    "VE3X",
                    {1, 0, 0, 0},
                    true}),
    namedBy(&ConfirmCase::what));

TEST(Confirm, WritesTheRowOfTheListKindAndBand) {
    LogTable table = sampleTable();
    const auto zones = buildBandListLines(table, 1, SlotKind::Zone);
    // Index 39 of the zone list is zone 40, which lives in row 440 of the table. The counters are
    // left empty because this test looks at the place written, not at the totals.
    const EntryEdit edit = openAt(zones, 39);
    const EntryResult result =
        confirmEntry(edit, "ZL7AA", SlotKind::Zone, 1, BandListCounters{}, table);
    EXPECT_EQ(result.rowNumber, 440);
    writeEntry(table, 1, result);
    EXPECT_EQ(table.row(440).call(1), "ZL7AA");
    EXPECT_EQ(table.row(440).call(k20m), "");
}

TEST(Confirm, StoresALongCallCutToFifteenAndMarksTheChange) {
    LogTable table = sampleTable();
    // This call has 19 characters and the field holds 15, so opening and confirming without typing
    // still shortens the stored cell. That is a change, and it must set the mark.
    table.row(1).call(k20m) = "3A/VERYLONGCALLSIGN";
    const auto lines = buildBandListLines(table, k20m, SlotKind::Entity);
    const EntryEdit edit = openAt(lines, 0);
    EXPECT_EQ(edit.callText(), "3A/VERYLONGCALL");
    const EntryResult result = confirmEntry(edit, edit.callText(), SlotKind::Entity, k20m,
                                            countBandListLines(lines, SlotKind::Entity), table);
    EXPECT_EQ(result.callCell, "3A/VERYLONGCALL");
    EXPECT_TRUE(result.setsModifiedMark);
}

TEST(Confirm, UsesItsOwnCopyOfTheLine) {
    const LogTable table = sampleTable();
    auto lines = buildBandListLines(table, k20m, SlotKind::Entity);
    const EntryEdit edit = openAt(lines, 0);
    // Overwriting the list line after opening shows that the edit keeps its own copy, so the list
    // may be rebuilt while an entry is being edited.
    lines[0] = std::string(60, '#');
    const EntryResult result =
        confirmEntry(edit, "3A2MW", SlotKind::Entity, k20m, BandListCounters{}, table);
    EXPECT_EQ(result.line.substr(0, 8), " |3A   |");
}

} // namespace
