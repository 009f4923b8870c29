// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifValues.h"
#include "common/CaseName.h"
#include "countryfile/CallSign.h"

#include <gtest/gtest.h>

namespace {

// The text of a BAND field and what it must be read as. Band is 1 to 5 for a contest band and 0
// for the other two kinds.
struct BandCase {
    const char* value;
    AdifBand::Kind kind;
    Band band;
};

class ReadBand : public testing::TestWithParam<BandCase> {};

// The band is compared for every kind, so a value that is not a contest band must also give band
// 0.
TEST_P(ReadBand, GivesContestBandOtherBandOrNothing) {
    const AdifBand band = readAdifBand(GetParam().value);
    EXPECT_EQ(band.kind, GetParam().kind) << GetParam().value;
    EXPECT_EQ(band.band, GetParam().band) << GetParam().value;
}

using K = AdifBand::Kind;
// Other is a readable number that is no contest band, Invalid is no readable number: "1.25m" is
// Other, "1.2.3" Invalid. Leading zeros don't matter, so "010m" is 10m, band 5. In "2m0" taking
// out the "m" leaves 20, band 3.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadBand,
    testing::Values(BandCase{"80m", K::Contest, 1}, BandCase{"40M", K::Contest, 2},
                    BandCase{"20 m", K::Contest, 3}, BandCase{"15", K::Contest, 4},
                    BandCase{"10m", K::Contest, 5}, BandCase{"010m", K::Contest, 5},
                    BandCase{"160m", K::Other, 0}, BandCase{"1.25m", K::Other, 0},
                    BandCase{"70CM", K::Other, 0}, BandCase{"2190m", K::Other, 0},
                    BandCase{"20mm", K::Invalid, 0}, BandCase{"submm", K::Invalid, 0},
                    BandCase{"", K::Invalid, 0}, BandCase{"m", K::Invalid, 0},
                    BandCase{"20 meters", K::Invalid, 0}, BandCase{"1.2.3", K::Invalid, 0},
                    // The "m" may stand anywhere, the sign before the number; the unit
                    // itself is never checked.
                    BandCase{"2m0", K::Contest, 3}, BandCase{"+20m", K::Contest, 3},
                    BandCase{"20cM", K::Contest, 3}, BandCase{"20cmm", K::Invalid, 0},
                    BandCase{"999999999m", K::Other, 0}, BandCase{"20C", K::Invalid, 0}),
    namedBy(&BandCase::value));

TEST(ParseAdifInteger, TakesSignAndDigitsOnly) {
    EXPECT_EQ(parseAdifInteger("230"), 230);
    EXPECT_EQ(parseAdifInteger("+7"), 7);
    EXPECT_EQ(parseAdifInteger("-0"), 0);
    EXPECT_EQ(parseAdifInteger("-12"), -12);
    // Spaces are not trimmed here, so a padded DXCC such as " +230 " needs trimming before it gets
    // this far. A number too large for the type gives no value instead of a wrapped one.
    for (const char* bad : {"", "+", "1.0", "12a", " 12", "0x1F", "99999999999999999999999"})
        EXPECT_FALSE(parseAdifInteger(bad).has_value()) << bad;
}

// V is the ADIF standard's import-only alias of Y.
TEST(IsConfirmedQsl, YesOrItsAliasV) {
    for (const char* yes : {"Y", "y", "V", "v"})
        EXPECT_TRUE(isConfirmedQsl(yes)) << yes;
    // Only a single letter counts; a longer text is refused even if it begins with Y.
    for (const char* other : {"N", "R", "I", "", "YES", "Y Y", "VV"})
        EXPECT_FALSE(isConfirmedQsl(other)) << other;
}

// Characters are dropped inside the call too, and the rest closes up: "W1;AW" becomes W1AW. The
// semicolon separates the fields of a log line, so it must not get into a stored call.
TEST(ExtractCallSign, TrimsUpperCasesAndDropsSeparatorsAndControls) {
    EXPECT_EQ(ExtractCallSign("dl1abc"), "DL1ABC");
    EXPECT_EQ(ExtractCallSign("  sp3qrv/p \r\n"), "SP3QRV/P");
    EXPECT_EQ(ExtractCallSign("W1;AW\t"), "W1AW");
    EXPECT_EQ(ExtractCallSign("\x01sp\xB3x"), "SP\xB3X"); // a Polish letter stays as it is
    // An empty result is how a caller sees that no call is left; the record import reports its
    // call error then.
    EXPECT_EQ(ExtractCallSign(" ;\r\n "), "");
}

} // namespace
