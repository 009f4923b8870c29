// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseSlotFilter.h"
#include "chase/ChaseTexts.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the wording for a contact's date, time and confirmation states, and the filtering of a
// slot list, from two tables of cases. A row pairs an input with the results expected for it, and
// the parameterized test under each table runs once per row, named after the row's name field. The
// contact rows are independent of each other, while the filter rows share one slot list and name
// the slots to keep by position. Expected texts are UTF-8 literals, so they are decoded with
// fromUtf8 before they are compared with a QString.
struct ContactCase {
    const char* name;
    ChaseContact contact;
    const char* date;
    const char* time;
    const char* confirmations;
};

ChaseContact contact(std::string date, std::string time) {
    ChaseContact c;
    c.call = "DL1AA";
    c.date = std::move(date);
    c.time = std::move(time);
    return c;
}

// The three places of each array are the paper card, LoTW and eQSL, in that order: {false, true,
// false} as confirmed gives "potwierdzenie: LoTW". An empty {} leaves all three false.
ChaseContact withFlags(ChaseContact c, std::array<bool, 3> confirmed, std::array<bool, 3> sent,
                       std::array<bool, 3> requested) {
    c.confirmedBy = confirmed;
    c.sent = sent;
    c.requested = requested;
    return c;
}

const ContactCase kContactCases[] = {
    {"plain", contact("20240105", "1234"), "2024-01-05", "12:34", "brak"},
    {"missing date and time", contact("", ""), "", "", "brak"},
    {"short date kept as the file has it", contact("2024", "12"), "2024", "12", "brak"},
    {"letters kept as the file has them", contact("2024O105", "12a4"), "2024O105", "12a4", "brak"},
    {"confirmed by LoTW", withFlags(contact("", ""), {false, true, false}, {}, {}), "", "",
     "potwierdzenie: LoTW"},
    {"card sent and LoTW requested",
     withFlags(contact("", ""), {}, {true, false, false}, {false, true, false}), "", "",
     "wysłano: karta QSL; prośba: LoTW"},
    {"every state of every source",
     withFlags(contact("", ""), {true, true, true}, {true, true, true}, {true, true, true}), "", "",
     "potwierdzenie: karta QSL, LoTW, eQSL; wysłano: karta QSL, LoTW, eQSL; prośba: karta QSL, "
     "LoTW, eQSL"},
};

class ContactTexts : public testing::TestWithParam<ContactCase> {};

TEST_P(ContactTexts, ShowDateTimeAndConfirmations) {
    const ContactCase& c = GetParam();
    EXPECT_EQ(chaseContactDate(c.contact), QString::fromUtf8(c.date));
    EXPECT_EQ(chaseContactTime(c.contact), QString::fromUtf8(c.time));
    EXPECT_EQ(chaseConfirmationText(c.contact), QString::fromUtf8(c.confirmations));
}

INSTANTIATE_TEST_SUITE_P(ChaseSlotTexts, ContactTexts, testing::ValuesIn(kContactCases),
                         namedBy(&ContactCase::name));

ChaseSlot slot(Band band, SlotKind kind, ChaseState state) {
    ChaseSlot s;
    s.band = band;
    s.kind = kind;
    s.points = kind == SlotKind::Zone ? 15 : 1;
    s.state = state;
    return s;
}

// By state the points add up to 15 + 1 + 1 = 17 ready, 15 to ask for and 1 to upgrade. Changing
// the order or adding a slot in the middle shifts the indexes in kFilterCases.
const std::vector<ChaseSlot> kList{
    slot(1, SlotKind::Zone, ChaseState::Ready),   slot(3, SlotKind::Zone, ChaseState::Ask),
    slot(3, SlotKind::Entity, ChaseState::Ready), slot(3, SlotKind::Entity, ChaseState::Upgrade),
    slot(5, SlotKind::Entity, ChaseState::Ready),
};

struct FilterCase {
    const char* name;
    ChaseSlotFilter filter;
    std::vector<size_t> kept; // indexes into kList
    // Ready, ask, upgrade, in that order, counted over the kept slots only.
    std::array<long long, 3> points;
    const char* text;
};

// A filter holds state, kind and band; std::nullopt, or 0 for the band, lets everything through,
// and the conditions that are set must all hold. Band 3 alone keeps indexes 1, 2 and 3: a zone to
// ask for (15), a ready entity (1) and an upgrade (1), hence {1, 15, 1}.
const FilterCase kFilterCases[] = {
    {"everything", {}, {0, 1, 2, 3, 4}, {17, 15, 1}, "wszystkie miejsca"},
    {"one state", {ChaseState::Ready, std::nullopt, 0}, {0, 2, 4}, {17, 0, 0}, "gotowe"},
    {"one kind", {std::nullopt, SlotKind::Entity, 0}, {2, 3, 4}, {2, 0, 1}, "podmioty"},
    {"one band", {std::nullopt, std::nullopt, 3}, {1, 2, 3}, {1, 15, 1}, "20m"},
    {"all three",
     {ChaseState::Upgrade, SlotKind::Entity, 3},
     {3},
     {0, 0, 1},
     "do zamiany, podmioty, 20m"},
    {"nothing matches",
     {ChaseState::Ask, SlotKind::Zone, 5},
     {},
     {0, 0, 0},
     "do potwierdzenia, strefy, 10m"},
};

class SlotFilters : public testing::TestWithParam<FilterCase> {};

TEST_P(SlotFilters, KeepTheMatchingSlotsInOrderWithTheirPoints) {
    const FilterCase& c = GetParam();
    std::vector<ChaseSlot> expected;
    for (const size_t index : c.kept)
        expected.push_back(kList[index]);
    const std::vector<ChaseSlot> kept = filteredSlots(kList, c.filter);
    // Comparing whole vectors also checks the order, so a filter that sorted its result would fail
    // here.
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(pointsByState(kept), c.points);
    EXPECT_EQ(chaseFilterText(c.filter), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(ChaseSlotFilter, SlotFilters, testing::ValuesIn(kFilterCases),
                         namedBy(&FilterCase::name));

} // namespace
