// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CallSignLookup.h"
#include "common/CaseName.h"
#include "core/QuorvelError.h"
#include "countryfile/CountryFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Checks how a call sign is placed in an entity and zone with the help of a country file. The
// excerpt is loaded once, on the first use of countries(), and shared by the tests that read it.
// The table of calls goes through locateCallSign(), which has to weigh exact calls, prefixes and
// the parts around a slash; the later tests cover the parsing of the file, the zones gathered for
// an entity and the search for the file itself.
const CountryFile& countries() {
    static const CountryFile file =
        CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv"));
    return file;
}

// The entity number comes first, then the zone. The United States appear twice because their zone
// depends on the prefix or call.
constexpr CallLocation kGermany{230, 14};
constexpr CallLocation kPoland{269, 15};
constexpr CallLocation kUsaZone5{291, 5};
constexpr CallLocation kCalifornia{291, 3};
constexpr CallLocation kHawaii{110, 31};
constexpr CallLocation kAlaska{6, 1};
constexpr CallLocation kFrance{227, 14};
constexpr CallLocation kEngland{223, 14};

struct LookupCase {
    const char* name;
    const char* call;
    // Empty when the call belongs to no entity: at sea, in the air, with an unknown prefix or
    // without any text.
    std::optional<CallLocation> location;
};

class LocateCallSign : public testing::TestWithParam<LookupCase> {};

TEST_P(LocateCallSign, FollowsTheRulesOfLoggingPrograms) {
    EXPECT_EQ(locateCallSign(countries(), GetParam().call), GetParam().location);
}

// What follows a slash decides the rule. P, M and QRP keep the home entity, even though M is also
// the English prefix that places M0ABC. A lone digit replaces the call area, so W1AW/6 is placed
// in zone 3 like W6XYZ. MM and AM give no location at all. Another entity's prefix wins on either
// side of the slash, as in DL/SP3ABC and SP3ABC/DL.
INSTANTIATE_TEST_SUITE_P(
    Calls, LocateCallSign,
    testing::Values(LookupCase{"LongestPrefix", "DL1ABC", kGermany},
                    LookupCase{"LongerPrefixWithZone", "W6XYZ", kCalifornia},
                    LookupCase{"OneLetterPrefix", "N4EEB", kUsaZone5},
                    LookupCase{"ExactCallBeforePrefix", "NH7RO/M", kUsaZone5},
                    LookupCase{"PrefixOfAnotherEntity", "NH7AA", kHawaii},
                    LookupCase{"PortableKeepsHome", "SP3ABC/P", kPoland},
                    LookupCase{"MobileKeepsHome", "SP3ABC/M", kPoland},
                    LookupCase{"MobileAndQrpKeepHome", "SP3ABC/M/QRP", kPoland},
                    LookupCase{"OneLetterPrefixM", "M0ABC", kEngland},
                    LookupCase{"PrefixBeforeSlash", "DL/SP3ABC", kGermany},
                    LookupCase{"PrefixAfterSlash", "SP3ABC/DL", kGermany},
                    LookupCase{"DxPrefixAndPortable", "F/SP3ABC/P", kFrance},
                    LookupCase{"PrefixBeforeUsCall", "KH6/W1AW", kHawaii},
                    LookupCase{"CallAreaDigit", "W1AW/6", kCalifornia},
                    LookupCase{"AlaskaByPrefix", "KL7XX", kAlaska},
                    LookupCase{"MaritimeMobileIsNoEntity", "SP1NY/MM", std::nullopt},
                    LookupCase{"AeronauticalMobileIsNoEntity", "DL1ABC/AM", std::nullopt},
                    LookupCase{"UnknownPrefix", "XX9ZZ", std::nullopt},
                    LookupCase{"Empty", "", std::nullopt}),
    namedBy(&LookupCase::name));

TEST(CountryFile, ReadsZoneOverridesAndRefusesAFileWithoutEntities) {
    // K takes the entity's own zone 5, W6 overrides it with the (3) after it, and the "=" marks
    // W1AW/7 as an exact call, here in zone 4. The broken second line is skipped as long as
    // another line gives an entity.
    QByteArray text = "K,United States,291,NA,5,8,37.60,91.87,5.0,K W6(3)[6] =W1AW/7(4);\r\n"
                      "broken line\r\n";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const CountryFile file = CountryFile::parse(buffer, QStringLiteral("cty.csv"));
    EXPECT_EQ(*file.longestPrefix("W6AB"), (CallLocation{291, 3}));
    EXPECT_EQ(*file.longestPrefix("K1AB"), (CallLocation{291, 5}));
    EXPECT_EQ(*file.exactCall("W1AW/7"), (CallLocation{291, 4}));
    EXPECT_EQ(file.longestPrefix("DL1AB"), nullptr);

    QByteArray empty = "no entities here\r\n";
    QBuffer emptyBuffer(&empty);
    emptyBuffer.open(QIODevice::ReadOnly);
    EXPECT_THROW((void)CountryFile::parse(emptyBuffer, QStringLiteral("x.csv")), QuorvelError);
}

// The zones an entity's prefixes and calls are placed in: a grid may choose among them only.
TEST(CountryFile, GathersTheZonesOfEachEntity) {
    // The zones come in ascending order without repeats.
    EXPECT_EQ(countries().entityZones(291), (std::vector<int>{3, 4, 5}));     // United States
    EXPECT_EQ(countries().entityZones(1), (std::vector<int>{1, 2, 3, 4, 5})); // Canada
    EXPECT_EQ(countries().entityZones(230), std::vector<int>{14});            // Germany
    EXPECT_TRUE(countries().entityZones(999).empty());
}

TEST(CountryFile, FoundWhereTheUserNamedItThenInTheProgramDirectoryThenInThePackage) {
    // This directory holds cty-excerpt.csv but no cty.csv, so it counts as having no country file.
    const ProgramPaths paths = ProgramPaths::portable(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty"));
    const QString system = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    // A file named by the user is returned as it stands, ahead of the other places.
    EXPECT_EQ(findCountryFile(QStringLiteral("/named.csv"), paths, system),
              QStringLiteral("/named.csv"));
    // No cty.csv in the program directory: the package's file.
    EXPECT_EQ(findCountryFile({}, paths, system), system);
    // With no file in any place the result is an empty name.
    EXPECT_EQ(findCountryFile({}, paths, QStringLiteral("/nowhere/cty.csv")), QString());
    QTemporaryDir home;
    const QString copy = home.filePath(QStringLiteral("cty.csv"));
    ASSERT_TRUE(QFile::copy(system, copy));
    // Once a cty.csv lies in the program directory, it goes before the package's file.
    EXPECT_EQ(findCountryFile({}, ProgramPaths::portable(home.path()), system), copy);
}

} // namespace
