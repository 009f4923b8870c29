// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseTexts.h"

#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the one-line description of a contact and the short list of calls for a slot. The contact
// cases go through one parameterized test that compares the complete sentence, so separators and
// the order of the parts count too. The call list has a plain test that changes the slot's total
// between two checks.
struct ContactCase {
    const char* name;
    ChaseContact contact;
    const char* text;
};

class ChaseContactTexts : public testing::TestWithParam<ContactCase> {};

TEST_P(ChaseContactTexts, SayWhomToAskAndWhatHappened) {
    EXPECT_EQ(chaseContactText(GetParam().contact), QString::fromUtf8(GetParam().text));
}

// Parts with nothing to say are left out together with their separators, so a contact with only a
// call gives just "W1AW". The last field names the program that logged the contact and adds the
// waiting note. Bytes A3 and D3 in the last case must come out as Ł and Ó.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ChaseContactTexts,
    testing::Values(
        ContactCase{"everything known",
                    {"F5AB",
                     "20240302",
                     "2359",
                     "FT8",
                     {false, true, true},
                     {true, false, false},
                     {true, false, true},
                     ""},
                    "F5AB 2024-03-02 23:59 FT8; potwierdzenie: LoTW, eQSL; wysłano: karta QSL; "
                    "prośba: karta QSL, eQSL"},
        ContactCase{"call alone", {"W1AW", "", "", "", {}, {}, {}, ""}, "W1AW"},
        ContactCase{"logged in this session",
                    {"K1ABC", "20261218", "1235", "FT8", {}, {}, {}, "WSJT-X"},
                    "K1ABC 2026-12-18 12:35 FT8; zalogowano w WSJT-X – czeka na potwierdzenie"},
        ContactCase{"date and time not in the usual form kept as written",
                    {"SP3\xA3\xD3", "2024-3-2", "123", "SSB", {}, {}, {}, ""},
                    "SP3ŁÓ 2024-3-2 123 SSB"}),
    namedBy(&ContactCase::name));

TEST(ChaseCallsText, ListsTheCallsAndHowManyMore) {
    ChaseSlot slot;
    for (const char* call : {"DL1AA", "OK1ABC"}) {
        ChaseContact contact;
        contact.call = call;
        slot.contacts.push_back(contact);
    }
    slot.contactCount = 2;
    EXPECT_EQ(chaseCallsText(slot), QStringLiteral("DL1AA, OK1ABC"));
    // The total may exceed the contacts held in the slot: 5 counted less 2 listed leaves "i 3
    // innych".
    slot.contactCount = 5;
    EXPECT_EQ(chaseCallsText(slot), QStringLiteral("DL1AA, OK1ABC i 3 innych"));
}

} // namespace
