// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListCounters.h"
#include "bandlist/BandListStatusHint.h"
#include "bandlist/BandListTitle.h"
#include "common/CaseName.h"
#include "core/Cp1250.h"

#include <gtest/gtest.h>

namespace {

// A line with the given status, call and verification text.
BandListLine line(char status, const std::string& call, const std::string& verification) {
    // The status takes index 0 and the fixed label runs up to the bar at index 32, so the call
    // starts at index 33 and the verification at 49, where the counting looks for them.
    BandListLine text = std::string(1, status) + "|3A   |Monaco                  |";
    // Fifteen blanks are added before the cut, so a short call is padded and a long one shortened
    // to the same width: "K1A" becomes three letters and twelve blanks.
    text += (call + std::string(15, ' ')).substr(0, 15) + "|";
    text += (verification + std::string(10, ' ')).substr(0, 10) + "|";
    return text;
}

struct CountCase {
    const char* what;
    std::vector<BandListLine> lines;
    SlotKind kind;
    // In order: worked current entities, worked with the deleted ones, verified current, verified
    // with the deleted ones. For zones the second and fourth stay 0.
    BandListCounters expected;
    std::string panel1, panel2, panel3;
};

class Counting : public testing::TestWithParam<CountCase> {};

// The panels are written from the counters just computed, not from the lines, so a wrong count
// shows up both in the comparison of counters and in the texts.
TEST_P(Counting, CountsLinesAndWritesPanels) {
    const CountCase& c = GetParam();
    const BandListCounters counters = countBandListLines(c.lines, c.kind);
    EXPECT_EQ(counters, c.expected) << c.what;
    EXPECT_EQ(workedPanelText(counters, c.kind), c.panel1) << c.what;
    EXPECT_EQ(verifiedPanelText(counters, c.kind), c.panel2) << c.what;
    EXPECT_EQ(toVerifyPanelText(counters, c.kind), c.panel3) << c.what;
}

// The third panel is worked minus verified, not a count of unverified lines. With counters {2, 3,
// 1, 1} it shows 2-1 and 3-1, so "1/2"; with {0, 0, 1, 2} it falls to "-1/-2". In the zone case
// VE8X is unverified, yet the panel shows 0, because another zone has a verification without a
// call and evens it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Counting,
    testing::Values(CountCase{"nothing worked, entities",
                              {line(' ', "", ""), line('D', "", "")},
                              SlotKind::Entity,
                              {0, 0, 0, 0},
                              "0/0",
                              "0/0",
                              "0/0"},
                    CountCase{"nothing worked, zones",
                              {line(' ', "", "")},
                              SlotKind::Zone,
                              {0, 0, 0, 0},
                              "0",
                              "0",
                              "0"},
                    CountCase{"deleted entity counts only with All",
                              {line(' ', "K1A", ""), line(' ', "K2A", "x"), line('D', "ZS9X", "")},
                              SlotKind::Entity,
                              {2, 3, 1, 1},
                              "2/3",
                              "1/1",
                              "1/2"},
                    CountCase{"verification without call makes the third panel negative",
                              {line(' ', "", "2004-01-01"), line('D', "", "2004-01-01")},
                              SlotKind::Entity,
                              {0, 0, 1, 2},
                              "0/0",
                              "1/2",
                              "-1/-2"},
                    CountCase{"zones count whatever the status",
                              {line(' ', "VE8X", ""), line('x', "UA0K", "ok"), line('D', "", "ok")},
                              SlotKind::Zone,
                              {2, 0, 2, 0},
                              "2",
                              "2",
                              "0"},
                    CountCase{"an entity with another status counts nowhere",
                              {line('x', "K1A", "ok")},
                              SlotKind::Entity,
                              {0, 0, 0, 0},
                              "0/0",
                              "0/0",
                              "0/0"}),
    namedBy(&CountCase::what));

// Positions 0 and 49 give the first hint, 51 and 99 the second, 149 the third. The borders at 50,
// 100 and 150 belong to no panel.
TEST(StatusHint, FollowsTheMouseOverThePanels) {
    const auto first = bandListStatusHint(0);
    // Stops the test before the dereference below if there is no hint.
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, QStringLiteral("Liczba wszystkich podmiotów/liczba wszystkich podmiotów "
                                     "łącznie ze skreślonymi"));
    EXPECT_EQ(bandListStatusHint(49), first);
    EXPECT_EQ(bandListStatusHint(51).value(),
              QStringLiteral("Liczba zweryfikowanych podmiotów/liczba zweryfikowanych "
                             "podmiotów łącznie ze skreślonymi"));
    EXPECT_EQ(bandListStatusHint(99), bandListStatusHint(51));
    EXPECT_EQ(bandListStatusHint(149).value(),
              QStringLiteral("Liczba podmiotów do weryfikacji/liczba podmiotów do "
                             "weryfikacji łącznie ze skreślonymi"));
    // Past the last border the answer is a hint that is present but empty. That differs from the
    // borders, where there is no value at all: an empty optional would not compare equal to
    // QString().
    EXPECT_EQ(bandListStatusHint(151), QString());
    for (int border : {50, 100, 150})
        EXPECT_FALSE(bandListStatusHint(border)) << border;
}

// Column 1 opens the zones and column 3 the entities, while the columns around them open nothing.
// The title takes a band number, not a column: 3 is written as 20m and 1 as 80m.
TEST(Title, NamesTheListAndTheBand) {
    EXPECT_EQ(bandListKindForColumn(1), SlotKind::Zone);
    EXPECT_EQ(bandListKindForColumn(3), SlotKind::Entity);
    for (int column : {0, 2, 4})
        EXPECT_FALSE(bandListKindForColumn(column)) << column;
    EXPECT_EQ(bandListTitle(SlotKind::Entity, 3),
              QStringLiteral("Aktualizacja podmiotów DXCC - pasmo 20m"));
    EXPECT_EQ(bandListTitle(SlotKind::Zone, 1), "Aktualizacja stref - pasmo 80m");
}

} // namespace
