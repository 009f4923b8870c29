// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/NameSearch.h"
#include "bandlist/PrefixSearch.h"
#include "common/CaseName.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"

#include <gtest/gtest.h>

namespace {

// Checks the two ways of finding an entity in the band list, by prefix as it is typed and by a
// piece of its name, and the jump to the deleted entities. A small sample list serves most tests,
// and its indexes are the expected targets. A jump carries the target and a second line five below
// it, or -1 when the list ends sooner. Both searches keep state between calls: the typed prefix
// lives in the caller's string, the name search in its own object.
BandListLine line(const std::string& label) {
    return padCut(label, 32) + "|" + std::string(15, ' ') + "|" + std::string(10, ' ') + "|";
}

// Twelve lines in template order: current entities first, deleted ones after.
std::vector<BandListLine> sampleLines() {
    // The expected jumps use these indexes and the length of 12, so adding or moving a line
    // changes them. 1M4 stands after ZS because the deleted entities come last, so the prefixes
    // are not sorted over the whole list.
    return {line(" |1A0  |Sov. Mil. Order of Malta"), // 0
            line(" |1S   |Spratly Islands"),          // 1
            line(" |3A   |Monaco"),                   // 2
            line(" |3B6  |Agalega & St. Brandon"),    // 3
            line(" |3B8  |Mauritius"),                // 4
            line(" |3D2  |Fiji"),                     // 5
            line(" |3DA  |Swaziland"),                // 6
            line(" |4U1U |United Nations HQ"),        // 7
            line(" |ZS   |South Africa"),             // 8
            line("D|1M4  |Minerva Reef"),             // 9
            line("D|ZS0  |Penguin Island"),           // 10
            line("D|ZS9  |Walvis Bay")};              // 11
}

struct PrefixCase {
    const char* what;
    std::string typed;
    std::vector<ListJump> jumps; // one per typed character
    std::string prefixAfter;
};

class Prefix : public testing::TestWithParam<PrefixCase> {};

// The prefix string lives outside the loop, since each call appends to it and searches for the
// whole prefix so far.
TEST_P(Prefix, JumpsAsThePrefixGrows) {
    const PrefixCase& c = GetParam();
    const auto lines = sampleLines();
    std::string typedPrefix;
    // Must stop the test on a mismatch, because the loop indexes the jumps by character.
    ASSERT_EQ(c.typed.size(), c.jumps.size());
    for (size_t i = 0; i < c.typed.size(); ++i)
        EXPECT_EQ(typePrefixCharacter(typedPrefix, c.typed[i], lines), c.jumps[i])
            << c.what << ", character " << i;
    EXPECT_EQ(typedPrefix, c.prefixAfter) << c.what;
}

// The target is the first line whose prefix is not below the typed text. "1M" therefore stops at
// 1S, index 1, although 1M4 exists further down. "ZZ" is above them all and takes the last line.
// With "4U1UN" the field "4U1U " sorts below the text, so the search moves on to ZS at 8; the
// prefix is then cleared, and "3" starts a new one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Prefix,
    testing::Values(
        PrefixCase{"3, 3D, 3DA", "3DA", {{2, 7}, {5, 10}, {6, 11}}, "3DA"},
        PrefixCase{"lower case searches in upper case", "3da", {{2, 7}, {5, 10}, {6, 11}}, "3DA"},
        PrefixCase{"beyond every prefix stops at the last line", "ZZ", {{8, -1}, {11, -1}}, "ZZ"},
        PrefixCase{"the first line not below wins, in list order", "1M", {{0, 5}, {1, 6}}, "1M"},
        PrefixCase{"the fifth character searches then starts afresh",
                   "4U1UN3",
                   {{7, -1}, {7, -1}, {7, -1}, {7, -1}, {8, -1}, {2, 7}},
                   "3"}),
    namedBy(&PrefixCase::what));

// The character is stored in upper case even when there is nothing to search.
TEST(Prefix, EmptyListLeavesTheSelectionButKeepsTheTypedText) {
    std::string typedPrefix;
    EXPECT_FALSE(typePrefixCharacter(typedPrefix, 'k', {}).found());
    EXPECT_EQ(typedPrefix, "K");
}

TEST(Prefix, PromptFollowsTheTypedPrefix) {
    EXPECT_EQ(prefixSearchPrompt(""), QStringLiteral("Wprowadź prefiks szukanego podmiotu"));
    // The hint promises what Esc does in the list: it closes it.
    EXPECT_EQ(prefixSearchPrompt("3D"),
              QStringLiteral("Enter - wpisanie znaku, ESC - zamknięcie listy"));
}

// The accepted codes run from the blank, 32, up to 'z', 122; the codes next to both ends are
// refused.
TEST(Prefix, CharacterRange) {
    EXPECT_FALSE(isPrefixSearchCharacter(31));
    EXPECT_TRUE(isPrefixSearchCharacter(' '));
    EXPECT_TRUE(isPrefixSearchCharacter('z'));
    EXPECT_FALSE(isPrefixSearchCharacter('{'));
}

TEST(DeletedEntities, JumpToTheFirstDeletedLine) {
    EXPECT_EQ(jumpToDeletedEntities(sampleLines()), (ListJump{9, -1}));
    auto lines = sampleLines();
    // Keeps indexes 0 to 8, which cuts off the three deleted entities.
    lines.resize(9);
    EXPECT_FALSE(jumpToDeletedEntities(lines).found());
    EXPECT_FALSE(jumpToDeletedEntities({}).found());
    auto many = std::vector<BandListLine>(3, line(" |K    |x"));
    many.push_back(line("D|1M4  |Minerva Reef"));
    // Fills the list up to 20 lines, so the line five below the target exists: 3 + 5 = 8. In the
    // sample list 9 + 5 is past the end, hence -1 there.
    many.resize(20, line("D|ZS9  |Walvis Bay"));
    EXPECT_EQ(jumpToDeletedEntities(many), (ListJump{3, 8}));
}

// Runs the search steps and describes each as "target" or "target:end".
std::vector<std::string> walk(NameSearch& search, const std::vector<BandListLine>& lines,
                              const std::string& text, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
        // The object is taken by reference, so a step goes on from where the one before stopped,
        // also across several walks.
        const NameSearch::Step step = search.step(lines, text);
        std::string what = std::to_string(step.jump.target);
        if (step.end == NameSearch::End::Finished)
            what += ":finished";
        if (step.end == NameSearch::End::NotFound)
            what += ":not found";
        seen.push_back(what);
    }
    return seen;
}

struct NameCase {
    const char* what;
    std::string text;
    int steps;
    std::vector<std::string> expected;
};

class Name : public testing::TestWithParam<NameCase> {};

// Steps beyond the last match are part of the expectation, as they show what the search does after
// it has ended.
TEST_P(Name, WalksThroughTheMatches) {
    const NameCase& c = GetParam();
    NameSearch search;
    search.restart();
    EXPECT_EQ(walk(search, sampleLines(), c.text, c.steps), c.expected) << c.what;
}

// "is" is in Islands, Island and Walvis. A match on the last line ends the search at once, while
// "island" needs one more step, which finds nothing and reports the end with -1. The name field is
// 24 characters wide and "United Nations HQ" has 17, so seven blanks stand before the bar that is
// searched with it. An empty text gives no target and no end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Name,
    testing::Values(NameCase{"every match in order, the last line ends, then again from the top",
                             "is",
                             5,
                             {"1", "10", "11:finished", "1", "10"}},
                    NameCase{
                        "case of A..Z does not matter", "ISLAND", 3, {"1", "10", "-1:finished"}},
                    NameCase{"only the last line", "walvis", 2, {"11:finished", "11:finished"}},
                    NameCase{"only the first line", "malta", 2, {"0", "-1:finished"}},
                    NameCase{"nothing", "xyz", 2, {"-1:not found", "-1:not found"}},
                    NameCase{"the bar after the name is searched too", "hq       |", 1, {"7"}},
                    NameCase{"the prefix field is not", "3da", 1, {"-1:not found"}},
                    NameCase{"empty text does nothing", "", 2, {"-1", "-1"}}),
    namedBy(&NameCase::what));

TEST(Name, LookAheadSelectsFiveLinesBelowWhenThereAreSome) {
    NameSearch search;
    EXPECT_EQ(search.step(sampleLines(), "spratly").jump, (ListJump{1, 6}));
}

// A changed text moves the search to the top but keeps the memory of a match, so the first failure
// for "nowhere" reads as finished. That end clears the memory, and the next failure is reported as
// not found.
TEST(Name, ChangedTextStartsAtTopAndEarlierMatchesStillCount) {
    NameSearch search;
    search.restart();
    EXPECT_EQ(walk(search, sampleLines(), "monaco", 1), (std::vector<std::string>{"2"}));
    search.textChanged();
    EXPECT_TRUE(search.searchFromTop());
    EXPECT_EQ(walk(search, sampleLines(), "nowhere", 1), (std::vector<std::string>{"-1:finished"}));
    EXPECT_EQ(walk(search, sampleLines(), "nowhere", 1),
              (std::vector<std::string>{"-1:not found"}));
}

// In contrast to a changed text, a restart also drops the memory of the match, so the first
// failure is already "not found".
TEST(Name, RestartForgetsEarlierMatches) {
    NameSearch search;
    EXPECT_EQ(walk(search, sampleLines(), "monaco", 1), (std::vector<std::string>{"2"}));
    search.restart();
    EXPECT_FALSE(search.lastFoundIndex());
    EXPECT_EQ(walk(search, sampleLines(), "nowhere", 1),
              (std::vector<std::string>{"-1:not found"}));
}

// With no lines at all the end is NotFound, as nothing was found before.
TEST(Name, EmptyListEndsWithoutChangingTheSelection) {
    NameSearch search;
    const NameSearch::Step step = search.step({}, "x");
    EXPECT_FALSE(step.jump.found());
    EXPECT_EQ(step.end, NameSearch::End::NotFound);
}

TEST(Name, EndMessages) {
    EXPECT_EQ(NameSearch::endMessage(NameSearch::End::Finished),
              QStringLiteral("Szukanie zakończone!"));
    EXPECT_EQ(NameSearch::endMessage(NameSearch::End::NotFound), "Nie znaleziono podmiotu!");
}

} // namespace
