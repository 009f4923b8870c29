// SPDX-License-Identifier: GPL-3.0-or-later
// Which station transmitted a decoded message, and its grid.
#include "wsjtx/DecodeText.h"

#include <gtest/gtest.h>

namespace {

// Checks which station is named as the sender of a decoded message and which grid it gave. Each
// row pairs a message with the expected station, where an empty grid means none was sent and
// nullopt means that no sender can be named. A parameterised test runs the rows through
// transmittingStation, and a plain test tries the grid and call sign checks on single words.
struct Case {
    const char* message;
    std::optional<DecodeStation> station;
};

// Googletest finds this by the argument's type and shows the message when a row fails.
void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.message << '"';
}

class DecodeTextTest : public testing::TestWithParam<Case> {};

// The optional is compared as a whole: a missing station, a wrong call or a wrong grid each fail
// the row.
TEST_P(DecodeTextTest, NamesTheTransmittingStationAndItsGrid) {
    EXPECT_EQ(transmittingStation(GetParam().message), GetParam().station);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DecodeTextTest,
    testing::Values(
        // CQ and QRZ name their caller, with or without a directive or a grid.
        Case{"CQ DX VK9XY QG62", DecodeStation{"VK9XY", "QG62"}},
        Case{"CQ POTA K1ABC FN42", DecodeStation{"K1ABC", "FN42"}},
        Case{"CQ VK9XY", DecodeStation{"VK9XY", ""}},
        Case{"CQ K1ABC FN42", DecodeStation{"K1ABC", "FN42"}},
        Case{"CQ NA W9XYZ EN37", DecodeStation{"W9XYZ", "EN37"}},
        Case{"CQ 290 K1ABC FN42", DecodeStation{"K1ABC", "FN42"}},
        Case{"QRZ VK9XY QG62", DecodeStation{"VK9XY", "QG62"}},
        Case{"CQ 3D2/R RH87", DecodeStation{"3D2/R", "RH87"}},
        Case{"CQ K1ABC SA00", DecodeStation{"K1ABC", ""}}, // S lies past R: no grid
        Case{"CQ SP3XYZ/P JO82", DecodeStation{"SP3XYZ/P", "JO82"}},
        Case{"CQ  DX   VK9XY  QG62 ", DecodeStation{"VK9XY", "QG62"}},
        // Any other exchange is TO FROM [EXTRA]: the sender is the second call.
        Case{"K1ABC W9XYZ EN37", DecodeStation{"W9XYZ", "EN37"}},
        Case{"W9XYZ K1ABC -12", DecodeStation{"K1ABC", ""}},
        Case{"K1ABC W9XYZ R-08", DecodeStation{"W9XYZ", ""}},
        Case{"K1ABC W9XYZ RR73", DecodeStation{"W9XYZ", ""}},
        Case{"K1ABC W9XYZ RRR", DecodeStation{"W9XYZ", ""}},
        Case{"K1ABC W9XYZ 73", DecodeStation{"W9XYZ", ""}},
        Case{"<K1ABC/P> W9XYZ", DecodeStation{"W9XYZ", ""}},
        Case{"W9XYZ <K1ABC/P> -05", DecodeStation{"K1ABC/P", ""}},
        Case{"<...> W9XYZ EN37", DecodeStation{"W9XYZ", "EN37"}},
        // An unresolved hash, free text and half messages name nobody.
        Case{"W9XYZ <...> -05", std::nullopt}, Case{"CQ <...>", std::nullopt},
        Case{"TNX BOB 73 GL", std::nullopt}, Case{"HELLO WORLD", std::nullopt},
        Case{"73", std::nullopt}, Case{"", std::nullopt}, Case{"CQ DX", std::nullopt},
        Case{"CQ RR73", std::nullopt}, Case{"K1ABC RR73", std::nullopt},
        Case{"cq k1abc fn42", std::nullopt}));

// The two checks must not both accept a word, or the grid in "CQ K1ABC FN42" could pass for a
// call.
TEST(DecodeTextTest, GridsAndCallSigns) {
    EXPECT_TRUE(isFourCharacterGrid("FN42"));
    EXPECT_TRUE(isFourCharacterGrid("AA00"));
    EXPECT_TRUE(isFourCharacterGrid("RR99"));
    // RR73 has the shape of a grid but ends a contact, as in "K1ABC W9XYZ RR73". RR99 in the same
    // field is accepted.
    EXPECT_FALSE(isFourCharacterGrid("RR73"));
    EXPECT_FALSE(isFourCharacterGrid("SA00"));
    // Case is not folded, in line with "cq k1abc fn42" naming nobody.
    EXPECT_FALSE(isFourCharacterGrid("fn42"));
    EXPECT_FALSE(isFourCharacterGrid("FN4"));
    EXPECT_TRUE(looksLikeCallSign("3D2/R"));
    EXPECT_TRUE(looksLikeCallSign("VP2E/W1AW"));
    EXPECT_FALSE(looksLikeCallSign("POTA"));
    EXPECT_FALSE(looksLikeCallSign("-12"));
    // A slash needs text before it, unlike in "3D2/R".
    EXPECT_FALSE(looksLikeCallSign("/K1ABC"));
    // Otherwise "K1ABC RR73" would name RR73 as the sender.
    EXPECT_FALSE(looksLikeCallSign("RR73"));
    EXPECT_FALSE(looksLikeCallSign("FN42"));
}

} // namespace
