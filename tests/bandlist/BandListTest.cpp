// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandList.h"
#include "bandlist/BandListView.h"
#include "common/CaseName.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Drives a whole band list as its window would: open it on a table, press keys, select, search by
// name, start an edit and confirm it. A sample table supplies the rows, and a recording view notes
// what the list tells its window and in what order. The list must be opened first; an edit is then
// started on the selected line and confirmed into the table passed along. Confirming updates the
// table, the line, the counters and the selection together, so these tests check them together.
constexpr Band k20m = 3;
constexpr Band k40m = 2;

// Expected when no prefix is being typed. The prompt below takes its place once there is one, and
// may stay for a while after the prefix has been forgotten.
const QString kPrefixPrompt = QStringLiteral("Wprowadź prefiks szukanego podmiotu");
const QString kNextPrompt = QStringLiteral("Enter - wpisanie znaku, ESC - zamknięcie listy");

std::string label(const std::string& text) {
    return padCut(text, LogRow::kLabelWidth);
}

// Six entity slots, a deleted one among them, then empty slots; two zone labels.
LogTable sampleTable() {
    // An entity at list index n comes from row n + 1, so Monaco is index 2 and row 3. The tests
    // rely on this order and on there being six lines.
    LogTable table;
    const char* labels[] = {" |1A0  |Sov. Mil. Order of Malta",
                            " |1S   |Spratly Islands",
                            " |3A   |Monaco",
                            " |3D2  |Fiji",
                            "D|1M4  |Minerva Reef",
                            "D|ZS9  |Walvis Bay"};
    // Shared by both loops, so the second one starts at the first row without a label.
    int row = 1;
    for (const char* text : labels)
        table.row(row++).cells[0] = label(text);
    // Blanks of full width mark unused slots. A new table's empty strings would be listed and give
    // 400 lines instead of 6.
    for (; row <= LogTable::kEntitySlotCount; ++row)
        table.row(row).cells[0] = std::string(LogRow::kLabelWidth, ' ');
    // Index 1 is the one verified line, which the refusal of an edit depends on. With 3A and the
    // deleted 1M4 also worked, the panels start at "2/3", "1/1" and "1/2".
    table.row(2).call(k20m) = "1S6PIZ";
    table.row(2).verification(k20m) = "12-03-2025";
    table.row(3).call(k20m) = "3A2MW";
    table.row(5).call(k20m) = "1M4X";
    table.row(LogTable::zoneRowNumber(1)).cells[0] = label(" |01   |VE KL");
    table.row(LogTable::zoneRowNumber(3)).cells[0] = label(" |03   |VE W K6");
    // The one worked zone, at list index 2; clearing it must bring the zone counters down to 0.
    table.row(LogTable::zoneRowNumber(3)).call(k20m) = "K6AA";
    return table;
}

// Records what the band list told its window.
class RecordingView : public BandListView {
public:
    // Calls keep the order across all notifications, while the jumps keep their targets. A test
    // that looks at one step clears the calls after opening, since opening leaves "list" there.
    std::vector<std::string> calls;
    std::vector<ListJump> jumps;

    void showWholeList() override { calls.push_back("list"); }
    void showLine(int position) override { calls.push_back("line " + std::to_string(position)); }
    void showJump(const ListJump& jump) override {
        calls.push_back("jump");
        jumps.push_back(jump);
    }
    void showCounterPanels() override { calls.push_back("counters"); }
    void showPrefixSearch() override { calls.push_back("prefix"); }
};

class BandListTest : public testing::Test {
protected:
    // Attached before any test opens a list, so the first notification is recorded too.
    void SetUp() override { list.setView(&view); }

    void open(SlotKind kind, Band band = k20m,
              const QString& fileName = QStringLiteral("/home/op/logs/log.csv")) {
        // A failed assertion in a helper leaves just the helper; the calling test carries on with
        // a list that did not open.
        ASSERT_TRUE(list.open(table, band, kind, fileName));
    }
    // Each character typed into the list, as the window hands them over.
    void type(const std::string& text) {
        // Key codes are plain integers. Without the cast, a character above 127 would become
        // negative where char is signed.
        for (const char c : text)
            list.pressKey(static_cast<unsigned char>(c));
    }

    LogTable table = sampleTable();
    RecordingView view;
    // Declared after the view it points to, so it is destroyed first and never holds a pointer to
    // a view that is gone.
    BandList list;
};

struct OpeningCase {
    const char* what;
    SlotKind kind;
    size_t lineCount;
    QString title;
    // Index 0 holds the text of panel 1, as the panels themselves are numbered from 1.
    std::string panels[3];
    QString prompt;
    // The defaults spare the cases that are not about file names from giving one. An overridden
    // name needs its expected panel text as well.
    QString fileName = QStringLiteral("/home/op/logs/log.csv");
    QString filePanel = QStringLiteral("/home/op/logs/log.csv"); // with '/' as the separator
};

// Joins the fixture with a parameter, so these cases can use its table, view and helpers, which a
// TestWithParam class alone would not give.
class Opening : public BandListTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, BuildsLinesCountersAndTexts) {
    const OpeningCase& c = GetParam();
    open(c.kind, k20m, c.fileName);
    EXPECT_EQ(list.kind(), c.kind);
    EXPECT_EQ(list.band(), k20m);
    EXPECT_EQ(list.bandText(), "20m");
    EXPECT_EQ(list.title(), c.title);
    // Stops the test before the line at index 1 is read from a list that might be too short.
    ASSERT_EQ(list.lines().size(), c.lineCount);
    // Index 1 is row 2 for entities and row 402 for zones, so this also checks that the list reads
    // its rows from the right part of the table.
    EXPECT_EQ(list.lines()[1], buildBandListLine(table.row(bandListRowNumber(c.kind, 1)), k20m));
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_EQ(list.counterPanelText(panel), c.panels[panel - 1]) << "panel " << panel;
    // The expected names are written with '/', while the panel uses the separator of the platform.
    EXPECT_EQ(list.filePanelText(), QDir::toNativeSeparators(c.filePanel));
    EXPECT_EQ(list.prompt(), c.prompt);
    // Enter edits the first line at once.
    EXPECT_EQ(list.selectedIndex(), 0);
    // Opening sends a single notification: the whole list is to be shown, without separate calls
    // for the counters, the prefix or a jump.
    EXPECT_EQ(view.calls, std::vector<std::string>{"list"});
}

// The long name has 93 characters and is shortened to 42. Putting back either of the left-out
// directories, of 27 and 28 characters with their slash, would make it 69 or 70, above the limit
// of 60.
INSTANTIATE_TEST_SUITE_P(Cases, Opening,
                         testing::Values(
                             // Worked: 3A current, 1S current (verified), 1M4 deleted.
                             OpeningCase{"entities",
                                         SlotKind::Entity,
                                         6,
                                         QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m"),
                                         {"2/3", "1/1", "1/2"},
                                         kPrefixPrompt},
                             OpeningCase{"zones",
                                         SlotKind::Zone,
                                         40,
                                         QStringLiteral("Aktualizacja stref - pasmo 20m"),
                                         {"1", "0", "1"},
                                         QString()},
                             // The file's panel holds at most 60 characters.
                             OpeningCase{"a long file name shortened",
                                         SlotKind::Entity,
                                         6,
                                         QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m"),
                                         {"2/3", "1/1", "1/2"},
                                         kPrefixPrompt,
                                         QStringLiteral("/home/operator/zawody-dx-2026-sezon-"
                                                        "letni/dzienniki-z-wszystkich-pasm/logs/"
                                                        "sp1abc_quorvel.csv"),
                                         QStringLiteral("/home/operator/.../logs/"
                                                        "sp1abc_quorvel.csv")}),
                         namedBy(&OpeningCase::what));

// Bands run from 1 to 5, so 0 and 6 are the nearest values outside. A refused opening must neither
// build lines nor notify the view.
TEST_F(BandListTest, OpensNothingForABandOutsideTheFive) {
    EXPECT_FALSE(list.open(table, 0, SlotKind::Entity, {}));
    EXPECT_FALSE(list.open(table, 6, SlotKind::Zone, {}));
    EXPECT_TRUE(list.lines().empty());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(BandListTest, ReopeningKeepsThePrefixAndDropsTheEdit) {
    open(SlotKind::Entity);
    type("3");
    list.select(2);
    // The edit has to exist here, or its absence after the second opening would prove nothing.
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(list.startEdit()));

    open(SlotKind::Zone, k40m);
    EXPECT_EQ(list.typedPrefix(), "3");
    EXPECT_EQ(list.shownPrefix(), "3");
    EXPECT_FALSE(list.edit());
    // A confirmation can no longer reach a line of the list that was replaced.
    const LogTable before = table;
    // Without an edit in progress the confirmation returns no result and must leave the table
    // exactly as it was.
    EXPECT_FALSE(list.confirmEdit(table, "SP1ABC"));
    EXPECT_TRUE(table == before);
}

struct KeyCase {
    const char* what;
    SlotKind kind;
    // Codes rather than characters, so that Esc, Enter, Ctrl+D and a key without a character fit
    // beside letters.
    std::vector<int> codes;
    BandList::KeyAction lastAction;
    std::string typedPrefix;
    std::string shownPrefix;
    QString prompt;
    int selected;
};

class Keys : public BandListTest, public testing::WithParamInterface<KeyCase> {};

// The keys go in one after another and just the last action is compared; the other expectations
// describe the state after the whole sequence.
TEST_P(Keys, SearchPromptAndAction) {
    const KeyCase& c = GetParam();
    open(c.kind);
    BandList::KeyAction action = BandList::KeyAction::Ignored;
    for (const int code : c.codes)
        action = list.pressKey(code);
    EXPECT_EQ(action, c.lastAction);
    EXPECT_EQ(list.typedPrefix(), c.typedPrefix);
    EXPECT_EQ(list.shownPrefix(), c.shownPrefix);
    EXPECT_EQ(list.prompt(), c.prompt);
    EXPECT_EQ(list.selectedIndex(), c.selected);
}

using Action = BandList::KeyAction;
constexpr int kNone = BandList::kNoCharacter;
constexpr int kEsc = BandList::kEscape;
constexpr int kEnter = BandList::kEnter;
constexpr int kCtrlD = BandList::kCtrlD;

// The typed and the shown prefix part ways on purpose in these cases: Enter and Ctrl+D clear the
// typed one, while the old one stays on show with its prompt. The next key, even one without a
// character, renews the prompt but not the shown prefix. After five times 'z' the selection is 5:
// "Z" finds ZS9 there, "ZZ" is beyond every prefix and stays on the last line, and the fifth
// character clears the prefix.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    testing::Values(
        KeyCase{"prefix grows",
                SlotKind::Entity,
                {'3', 'd'},
                Action::Handled,
                "3D",
                "3D",
                kNextPrompt,
                3},
        KeyCase{"lower case is searched in upper case",
                SlotKind::Entity,
                {'3', 'a'},
                Action::Handled,
                "3A",
                "3A",
                kNextPrompt,
                2},
        KeyCase{"the fifth character starts afresh",
                SlotKind::Entity,
                {'z', 'z', 'z', 'z', 'z'},
                Action::Handled,
                "",
                "",
                kPrefixPrompt,
                5},
        KeyCase{"Esc closes and forgets the prefix",
                SlotKind::Entity,
                {'3', kEsc},
                Action::Close,
                "",
                "",
                kPrefixPrompt,
                2},
        KeyCase{"Enter edits and forgets the prefix, still shown",
                SlotKind::Entity,
                {'3', kEnter},
                Action::Edit,
                "",
                "3",
                kNextPrompt,
                2},
        KeyCase{"Ctrl+D jumps to the deleted, the old prefix still shown",
                SlotKind::Entity,
                {'3', kCtrlD},
                Action::Handled,
                "",
                "3",
                kNextPrompt,
                4},
        KeyCase{"any later key brings the prompt up to date",
                SlotKind::Entity,
                {'3', kCtrlD, kNone},
                Action::Ignored,
                "",
                "3",
                kPrefixPrompt,
                4},
        KeyCase{"a character outside the search is the list's own",
                SlotKind::Entity,
                {'{'},
                Action::Ignored,
                "",
                "",
                kPrefixPrompt,
                0},
        KeyCase{"zones take no prefix",
                SlotKind::Zone,
                {'3', kCtrlD},
                Action::Ignored,
                "",
                "",
                QString(),
                0},
        KeyCase{
            "Esc closes the zones", SlotKind::Zone, {kEsc}, Action::Close, "", "", QString(), 0},
        KeyCase{
            "Enter edits a zone", SlotKind::Zone, {kEnter}, Action::Edit, "", "", QString(), 0}),
    namedBy(&KeyCase::what));

// No line means index -1, also after a prefix or Ctrl+D, which still count as handled. Enter is
// answered with Edit all the same; it is startEdit() that refuses, so the caller has to look at
// its result.
TEST_F(BandListTest, AnEmptyListOpensWithNothingSelected) {
    for (int row = 1; row <= LogTable::kEntitySlotCount; ++row)
        table.row(row).cells[0] = std::string(LogRow::kLabelWidth, ' ');
    open(SlotKind::Entity);
    EXPECT_TRUE(list.lines().empty());
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.pressKey(kEnter), Action::Edit);
    EXPECT_EQ(std::get<EntryRefusal>(list.startEdit()), EntryRefusal::NoSelection);
    EXPECT_EQ(list.pressKey('3'), Action::Handled);
    EXPECT_EQ(list.pressKey(kCtrlD), Action::Handled);
    EXPECT_EQ(list.selectedIndex(), -1);
}

// "1" finds the first line, and five below it is index 5, the last of the six. The prefix is shown
// both before and after the jump, and the order of the calls is part of the check.
TEST_F(BandListTest, JumpsShowTheTargetWithTheLinesAfterIt) {
    open(SlotKind::Entity);
    view.calls.clear();
    type("1");
    EXPECT_EQ(view.jumps, (std::vector<ListJump>{{0, 5}}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"prefix", "jump", "prefix"}));
}

// A blank status turns both deleted rows into current entities, so Ctrl+D has no target. The key
// still counts as handled, but no jump reaches the view.
TEST_F(BandListTest, CtrlDWithoutDeletedEntitiesKeepsTheSelection) {
    table.row(5).cells[0] = label(" |1M4  |Minerva Reef");
    table.row(6).cells[0] = label(" |ZS9  |Walvis Bay");
    open(SlotKind::Entity);
    list.select(2);
    EXPECT_EQ(list.pressKey(kCtrlD), Action::Handled);
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_TRUE(view.jumps.empty());
}

TEST_F(BandListTest, StartingAnEditNeedsAnEditableSelectedLine) {
    open(SlotKind::Entity);
    // Takes away the selection that opening had set to the first line.
    list.select(-1);
    EXPECT_EQ(std::get<EntryRefusal>(list.startEdit()), EntryRefusal::NoSelection);
    // An index outside the list must not become the selection.
    list.select(99);
    EXPECT_EQ(list.selectedIndex(), -1);

    list.select(2);
    const EntryEdit monaco = std::get<EntryEdit>(list.startEdit());
    EXPECT_EQ(monaco.editIndex, 2);
    EXPECT_TRUE(monaco.hadCall);

    // A verified line is refused and the edit in progress stays.
    list.select(1);
    // The refusal is returned without touching the edit started on index 2, so a confirmation
    // would still go to Monaco.
    EXPECT_EQ(std::get<EntryRefusal>(list.startEdit()), EntryRefusal::Verified);
    ASSERT_TRUE(list.edit());
    EXPECT_EQ(list.edit()->editIndex, 2);
}

TEST_F(BandListTest, ConfirmingWritesLineCountersCellsAndSelection) {
    open(SlotKind::Entity);
    list.select(3);
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(list.startEdit()));
    // Whatever is selected meanwhile, the edit writes to its own line.
    list.select(0);
    view.calls.clear();

    // Blanks are removed from the whole text, not just its ends: " 3D2 AB" is stored as "3D2AB",
    // while the text for the entry field is padded to 15.
    const std::optional<EntryResult> result = list.confirmEdit(table, " 3D2 AB");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->setsModifiedMark);
    EXPECT_EQ(result->fieldText, padCut("3D2AB", 15));
    EXPECT_EQ(table.row(4).call(k20m), "3D2AB");
    EXPECT_EQ(list.lines()[3], buildBandListLine(table.row(4), k20m));
    // The edit outlives its confirmation and now holds the rewritten line.
    EXPECT_EQ(list.edit()->editLine, list.lines()[3]);
    // A current entity became worked without a verification, so both numbers of the first and
    // third panels rise by one, from 2/3 and 1/2, and the second panel stays.
    EXPECT_EQ(list.counterPanelText(1), "3/4");
    EXPECT_EQ(list.counterPanelText(2), "1/1");
    EXPECT_EQ(list.counterPanelText(3), "2/3");
    EXPECT_EQ(list.selectedIndex(), 3);
    // The table and the line are done by now; the view is told of the line first, then the
    // counters, then the jump. The jump has no second line, as 3 + 5 is past the last index, 5.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"line 3", "counters", "jump"}));
    EXPECT_EQ(view.jumps, (std::vector<ListJump>{{3, -1}}));

    // Clearing the call of a deleted entity lowers only the count with the deleted ones.
    list.select(4);
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(list.startEdit()));
    // An empty text is a valid confirmation that clears the call. It still returns a result,
    // unlike a confirmation without an edit.
    ASSERT_TRUE(list.confirmEdit(table, ""));
    EXPECT_EQ(table.row(5).call(k20m), "");
    EXPECT_EQ(list.counterPanelText(1), "3/3");
}

// List index 2 is zone 3, row 403. Written with the entity offset, the call would be cleared in
// row 3, Monaco, instead.
TEST_F(BandListTest, ConfirmingAZoneWritesItsZoneRow) {
    open(SlotKind::Zone);
    list.select(2);
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(list.startEdit()));
    ASSERT_TRUE(list.confirmEdit(table, ""));
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(3)).call(k20m), "");
    EXPECT_EQ(list.counterPanelText(1), "0");
    EXPECT_EQ(list.counterPanelText(3), "0");
}

TEST_F(BandListTest, NameSearchSelectsEachMatchThenEnds) {
    open(SlotKind::Entity);
    list.startSearch();
    EXPECT_EQ(list.searchStep("m"), NameSearch::End::None); // Malta
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(list.searchStep("m"), NameSearch::End::None); // Monaco
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.searchStep("m"), NameSearch::End::None); // Minerva Reef
    EXPECT_EQ(list.selectedIndex(), 4);
    // No match is left after index 4, so the search ends and the selection stays on the last one
    // found.
    EXPECT_EQ(list.searchStep("m"), NameSearch::End::Finished);
    EXPECT_EQ(list.selectedIndex(), 4);

    list.searchTextChanged();
    // The earlier end has already cleared the memory of matches, so a text that is nowhere gives
    // NotFound, not Finished.
    EXPECT_EQ(list.searchStep("no such name"), NameSearch::End::NotFound);
    EXPECT_EQ(list.selectedIndex(), 4);
    // An empty text does nothing at all.
    view.calls.clear();
    // None here does not mean a match: nothing was searched, and the view hears nothing.
    EXPECT_EQ(list.searchStep(""), NameSearch::End::None);
    EXPECT_TRUE(view.calls.empty());
}

// The view is optional. Opening, typing, selecting and confirming would each notify it, so the
// list has to do without one at every such step and still write the call to row 4.
TEST_F(BandListTest, WorksWithoutAView) {
    BandList alone;
    ASSERT_TRUE(alone.open(table, k20m, SlotKind::Entity, {}));
    alone.pressKey('3');
    alone.select(3);
    ASSERT_TRUE(std::holds_alternative<EntryEdit>(alone.startEdit()));
    ASSERT_TRUE(alone.confirmEdit(table, "3D2AB"));
    EXPECT_EQ(table.row(4).call(k20m), "3D2AB");
}

} // namespace
