// SPDX-License-Identifier: GPL-3.0-or-later
// Spot lines as clusters write them, and every other line they send, which is no spot.
#include "cluster/ClusterSpot.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One line handed to parseSpotLine and the spot it must give. An empty `expected` means the line
// is refused as a whole, with no half-filled spot.
struct SpotLineCase {
    const char* name;
    // A std::string and not a C string, because the binary row carries a zero byte that would end
    // a C string early.
    std::string line;
    std::optional<ClusterSpot> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpotLineCase. A failure then shows the row's name.
void PrintTo(const SpotLineCase& c, std::ostream* os) {
    *os << c.name;
}

// An array and not a pointer, so that sizeof gives the length past the zero byte. It counts the
// closing zero too, hence the `- 1` in the row that uses it.
constexpr char kBinary[] = "DX de \xff\xfe\x00\x01:  14025.0 \x80\x81 1234Z";

// Expected spots show what reading changes: the call goes to upper case, padding after the comment
// goes while blanks inside it stay, and each control byte becomes a blank. That literal is split
// after \x01 because a following "c" would be read as part of the escape. 2359Z is accepted, 2400Z
// and 2460Z are not.
const SpotLineCase kCases[] = {
    // Spots of a public node (tests/fixtures/cluster).
    {"dxspider", "DX de S53M:       7064.6  KL7SB        rtty, ufb sig                  0302Z",
     ClusterSpot{"S53M", 7064.6, "KL7SB", "rtty, ufb sig", "0302Z"}},
    {"crlf", "DX de N6DW:       3586.4  KE0L         WW RTTY                        0306Z\r",
     ClusterSpot{"N6DW", 3586.4, "KE0L", "WW RTTY", "0306Z"}},
    // DXSpider rings the bell after a spot, and may write the spotter's locator after the time.
    {"bells", "DX de SV1OML:    24915.0  JR3UIC       FT8 KM18vc -> PM75 73 t u      0508Z\a\a",
     ClusterSpot{"SV1OML", 24915.0, "JR3UIC", "FT8 KM18vc -> PM75 73 t u", "0508Z"}},
    {"locator after the time", "DX de SP3ABC:    14025.0  VP8PJ        CW 599       1234Z JO82",
     ClusterSpot{"SP3ABC", 14025.0, "VP8PJ", "CW 599", "1234Z"}},
    {"skimmer", "DX de KO4BHX-#:   7007.0  N9JR         CW  39dB Q:2 Z:4               0052Z",
     ClusterSpot{"KO4BHX-#", 7007.0, "N9JR", "CW  39dB Q:2 Z:4", "0052Z"}},
    {"no comment", "DX de DL1AA:     21074.0  sp3xyz/p                              2359Z",
     ClusterSpot{"DL1AA", 21074.0, "SP3XYZ/P", "", "2359Z"}},
    {"control bytes in comment",
     std::string("DX de DL1AA: 14025.0 VP8PJ a\tb\x01"
                 "c 1234Z"),
     ClusterSpot{"DL1AA", 14025.0, "VP8PJ", "a b c", "1234Z"}},
    // Everything else a cluster writes.
    {"announcement", "To ALL de G4ABC: anyone hear the 6 m opening?", std::nullopt},
    {"wwv", "WWV de W0MU <18>:   SFI=68, A=4, K=1, No Storms -> No Storms", std::nullopt},
    {"wcy", "WCY de DK0WCY-1 <13> : K=2 expK=2 A=8 R=65 SFI=124 SA=qui GMF=qui Au=no",
     std::nullopt},
    {"talk", "SP3XYZ de SP3ABC: are you on 40 m?", std::nullopt},
    {"prompt", "MY1CALL de MY1CALL-2  4-Oct-2018 0918Z dxspider >", std::nullopt},
    {"login", "login: ", std::nullopt},
    {"banner", "running DXSpider V1.55 build 0.166", std::nullopt},
    {"show/dx reply", "  7012.5  JA1YAA      20-Oct-2026 1208Z  CQ test               <JA1ZLO>",
     std::nullopt},
    {"cut short", "DX de K1ABC:     14025.0", std::nullopt},
    {"no time", "DX de K1ABC:     14025.0  JA1XYZ   CQ", std::nullopt},
    {"time out of range", "DX de K1ABC:     14025.0  JA1XYZ   CQ 2460Z", std::nullopt},
    {"hour out of range", "DX de K1ABC:     14025.0  JA1XYZ   CQ 2400Z", std::nullopt},
    {"no spotter", "DX de :     14025.0  JA1XYZ   1234Z", std::nullopt},
    {"spotter with a blank", "DX de K1 ABC:     14025.0  JA1XYZ   1234Z", std::nullopt},
    {"negative frequency", "DX de K1ABC:     -14025.0  JA1XYZ   1234Z", std::nullopt},
    {"no frequency", "DX de K1ABC:     abc  JA1XYZ   1234Z", std::nullopt},
    {"call of other signs", "DX de K1ABC:     14025.0  QRZ?   1234Z", std::nullopt},
    {"binary", std::string(kBinary, sizeof kBinary - 1), std::nullopt},
    {"longer than any line", "DX de K1ABC: 14025.0 JA1XYZ " + std::string(600, 'x') + " 1234Z",
     std::nullopt},
};

// Adds nothing to the base but the row type; its name is the suite's name in the test output.
class SpotLine : public testing::TestWithParam<SpotLineCase> {};

// Optionals are compared whole: an empty result equals only an empty expectation, so one check
// serves both accepted and refused lines.
TEST_P(SpotLine, IsReadAsClustersWriteIt) {
    EXPECT_EQ(parseSpotLine(GetParam().line), GetParam().expected);
}

// caseName() turns each run of other signs into one underscore, so "show/dx reply" becomes
// show_dx_reply. Names must still differ after that, as GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Lines, SpotLine, testing::ValuesIn(kCases), namedBy(&SpotLineCase::name));

} // namespace
