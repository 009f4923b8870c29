// SPDX-License-Identifier: GPL-3.0-or-later
// The CQ zones of grid squares in the entities that span several zones, from the outlines
// the program ships. Each square was placed by hand on the map against the state and
// province borders that divide the zones.
#include "wsjtx/GridZones.h"
#include "core/QuorvelError.h"

#include <gtest/gtest.h>

namespace {

// Looks up grid squares in the shipped zone outlines and compares the zones found with squares
// placed by hand. The file is loaded once, on first use, and both parameterised suites share that
// object. zoneNumbers reduces a result to plain zone numbers, for all land in the square or for
// one entity's part of it. The last tests give small GeoJSON texts to the parser directly, to
// check what it refuses and how it treats holes and longitudes beyond 180 degrees.
const GridZones& shippedZones() {
    static const GridZones zones =
        GridZones::load(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson"));
    return zones;
}

// The zones of a square whoever's land it is, or of one entity's land only.
std::vector<int> zoneNumbers(const std::vector<GridZone>& found, int dxcc = GridZone::kAnyEntity) {
    std::vector<int> numbers;
    // kAnyEntity as the argument turns the filter off. With a real entity number the match is
    // exact, so an outline that belongs to no entity in particular is left out.
    for (const GridZone& zone : found)
        if (dxcc == GridZone::kAnyEntity || zone.dxcc == dxcc)
            numbers.push_back(zone.zone);
    // std::unique removes equal neighbours only, so this relies on equal zones standing side by
    // side: 4, 4, 5 becomes 4, 5, but 4, 5, 4 would stay as it is.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The zones are listed in the order the lookup returns them, lowest first, and an empty list means
// that the square touches no outline. The place only helps a reader of a failed row.
struct Case {
    const char* grid;
    std::vector<int> zones;
    const char* where;
};

// Adds the place to the failure message, since a bare grid says little.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.grid << " (" << c.where << ")";
}

class GridZonesTest : public testing::TestWithParam<Case> {};

// A shared edge is not enough to count as lying in a zone. PG85 covers 136 to 138 E and gives 29
// alone, while PG95 begins at 138 E and gives 30 alone.
TEST_P(GridZonesTest, GivesTheZonesTheSquareLiesIn) {
    EXPECT_EQ(zoneNumbers(shippedZones().zonesOf(GetParam().grid)), GetParam().zones);
}

// A square is 2 degrees of longitude by 1 of latitude. For FN42, F is 5 * 20 - 180 = -80 and the 4
// adds 8, so it spans 72 to 70 W; N is 13 * 10 - 90 = 40 and the 2 adds 2, so it spans 42 to 43 N.
// A new row can be checked against a map this way.
INSTANTIATE_TEST_SUITE_P(
    KnownSquares, GridZonesTest,
    testing::Values(
        // United States
        Case{"FN42", {5}, "Boston, Massachusetts"}, Case{"EM12", {4}, "Dallas, Texas"},
        Case{"DM79", {4}, "Denver, Colorado"}, Case{"CN87", {3}, "Seattle, Washington"},
        Case{"CM87", {3}, "San Francisco, California"}, Case{"DM42", {3}, "Tucson, Arizona"},
        Case{"DN40", {3}, "Salt Lake City, Utah"}, Case{"EN61", {4}, "Chicago, Illinois"},
        Case{"EL95", {5}, "Miami, Florida"}, Case{"FM18", {5}, "Washington, D.C."},
        Case{"DN41", {3, 4}, "Utah, Idaho and Wyoming"},
        Case{"DM51", {3, 4}, "Arizona and New Mexico"}, Case{"DM61", {4}, "New Mexico"},
        Case{"EN91", {4, 5}, "Ohio and Pennsylvania"},
        Case{"EM73", {4, 5}, "Alabama and Georgia (Atlanta)"}, Case{"EM50", {4}, "Mobile, Alabama"},
        Case{"EM60", {4, 5}, "Alabama and the Florida panhandle"},
        Case{"FN02", {4, 5}, "Buffalo and the Niagara"},
        // Canada
        Case{"FN25", {4, 5}, "Ottawa and Gatineau"}, Case{"FN35", {5}, "Montreal, Quebec"},
        Case{"CN89", {3}, "Vancouver, British Columbia"}, Case{"DO33", {4}, "Edmonton, Alberta"},
        Case{"EN19", {4}, "Winnipeg, Manitoba"},
        Case{"DO20", {3, 4}, "the Rockies between British Columbia and Alberta"},
        Case{"CP20", {1}, "Whitehorse, Yukon"},
        Case{"DP22", {1}, "Yellowknife, Northwest Territories"},
        Case{"FP53", {2}, "Iqaluit, Nunavut"}, Case{"GN37", {5}, "St. John's, Newfoundland"},
        Case{"FO63", {2}, "Quebec north of 50 N"},
        // Australia
        Case{"OF78", {29}, "Perth, Western Australia"}, Case{"PH57", {29}, "Darwin"},
        Case{"QF56", {30}, "Sydney"}, Case{"QF22", {30}, "Melbourne"},
        Case{"PF49", {29, 30}, "the Western Australia - South Australia border"},
        Case{"PG85", {29}, "Northern Territory beside 138 E"},
        Case{"PG95", {30}, "Queensland beside 138 E"},
        Case{"PG83", {30}, "South Australia beside 26 S"},
        // European and Asiatic Russia
        Case{"KO85", {16}, "Moscow"}, Case{"KP68", {16}, "Murmansk"},
        Case{"LP51", {17}, "Syktyvkar, Komi"}, Case{"LO74", {16}, "Ufa, Bashkortostan"},
        Case{"LO71", {16}, "Orenburg"}, Case{"LO88", {17}, "Perm"},
        Case{"MO06", {17}, "Yekaterinburg"}, Case{"MO05", {17}, "Chelyabinsk"},
        Case{"MO27", {17}, "Tyumen"}, Case{"MO64", {17}, "Omsk"},
        Case{"MP36", {17}, "Salekhard, Yamalo-Nenets"}, Case{"MP27", {17}, "Vorkuta, Komi"},
        Case{"NO15", {18}, "Novosibirsk"}, Case{"NO26", {18}, "Tomsk"},
        Case{"NO35", {18}, "Kemerovo"}, Case{"NO13", {18}, "Barnaul, Altai Krai"},
        Case{"NO21", {18}, "Gorno-Altaysk, Altai Republic"}, Case{"NO66", {18}, "Krasnoyarsk"},
        Case{"NP49", {18}, "Norilsk, Krasnoyarsk Krai"}, Case{"OO22", {18}, "Irkutsk"},
        Case{"OO31", {18}, "Ulan-Ude, Buryatia"}, Case{"OO62", {18}, "Chita"},
        Case{"NO71", {23}, "Kyzyl, Tuva"}, Case{"PP42", {19}, "Yakutsk"},
        Case{"QO59", {19}, "Magadan"}, Case{"QO93", {19}, "Petropavlovsk-Kamchatsky"},
        Case{"RP84", {19}, "Anadyr, Chukotka, past 180 E in the outlines"},
        Case{"PN78", {19, 24}, "Khabarovsk on the Amur, China across"},
        Case{"LP78", {16}, "the Nenets okrug's coast"},
        Case{"LP67", {16, 17}, "Naryan-Mar, Nenets okrug; Komi at 67 N"},
        // China
        Case{"OM89", {24}, "Beijing"}, Case{"OM44", {24}, "Xi'an, Shaanxi"},
        Case{"OM20", {24}, "Chengdu, Sichuan"}, Case{"PM01", {24}, "Shanghai"},
        Case{"PN35", {24}, "Harbin, Heilongjiang"}, Case{"NN33", {23}, "Urumqi, Xinjiang"},
        Case{"NL59", {23}, "Lhasa, Xizang"}, Case{"OM16", {23}, "Lanzhou, Gansu"},
        Case{"OM06", {23}, "Xining, Qinghai"}, Case{"OM38", {23}, "Yinchuan, Ningxia"},
        Case{"ON50", {23}, "Hohhot, Nei Mongol"}, Case{"ON40", {23}, "Baotou, Nei Mongol"},
        Case{"ON99", {18, 23}, "Hailar, Nei Mongol; Zabaykalsky across the Argun"},
        // Outside every outline, or no grid at all
        Case{"JO82", {}, "Poland"}, Case{"RR73", {}, "a report, not a grid"},
        Case{"ZZ99", {}, "no grid"}, Case{"FN4", {}, "too short"}));

// Squares on the border of two entities of several zones: each entity gets the zones of its
// own land only.
struct EntityCase {
    // A grid may appear in several rows, once for each entity asked about.
    const char* grid;
    int dxcc;
    // Empty when the entity has no land in the square, even if another entity has.
    std::vector<int> zones;
    const char* where;
};

// The entity number is printed too, because the grid alone would not tell the two FN03 rows apart.
void PrintTo(const EntityCase& c, std::ostream* out) {
    *out << c.grid << " for " << c.dxcc << " (" << c.where << ")";
}

class GridZonesOfAnEntityTest : public testing::TestWithParam<EntityCase> {};

// The same lookup as above, filtered by entity afterwards: FN03 gives 4 for Canada and 5 for the
// United States.
TEST_P(GridZonesOfAnEntityTest, GivesTheZonesOfItsOwnLand) {
    EXPECT_EQ(zoneNumbers(shippedZones().zonesOf(GetParam().grid), GetParam().dxcc),
              GetParam().zones);
}

// These must equal the dxcc values in the shipped outlines. A wrong number matches no outline, so
// its rows would get an empty list.
constexpr int kCanada = 1, kUnitedStates = 291, kAsiaticRussia = 15, kEuropeanRussia = 54,
              kChina = 318;

// Most rows come in pairs that split one square between two neighbours. EN91 shows the opposite, a
// zone line inside a single entity, where both zones must remain.
INSTANTIATE_TEST_SUITE_P(
    BorderSquares, GridZonesOfAnEntityTest,
    testing::Values(EntityCase{"FN03", kCanada, {4}, "Toronto, Ontario; New York across the lake"},
                    EntityCase{"FN03", kUnitedStates, {5}, "Toronto's square, its New York shore"},
                    EntityCase{"FN02", kUnitedStates, {5}, "Buffalo"},
                    EntityCase{"FN02", kCanada, {4}, "the Niagara peninsula"},
                    EntityCase{
                        "EN91", kUnitedStates, {4, 5}, "Ohio and Pennsylvania: one entity's line"},
                    EntityCase{"ON99", kAsiaticRussia, {18}, "Zabaykalsky beside Hailar"},
                    EntityCase{"ON99", kChina, {23}, "Hailar, Nei Mongol"},
                    EntityCase{"PN78", kAsiaticRussia, {19}, "Khabarovsk"},
                    EntityCase{"PN78", kChina, {24}, "Heilongjiang across the Amur"},
                    EntityCase{"LP67", kEuropeanRussia, {16, 17}, "Naryan-Mar; Komi at 67 N"},
                    EntityCase{"FN42", kCanada, {}, "Boston: no Canadian land"}));

TEST(GridZonesFileTest, RefusesWhatIsNoZoneOutline) {
    // Valid JSON, but an array where an object with features is needed.
    EXPECT_THROW(GridZones::fromGeoJson("[1, 2]", QStringLiteral("x.geojson")), QuorvelError);
    // Well formed but with no outline in it. Accepting it would make every later lookup come back
    // empty without an error.
    EXPECT_THROW(GridZones::fromGeoJson(R"({"type":"FeatureCollection","features":[]})",
                                        QStringLiteral("x.geojson")),
                 QuorvelError);
    // CQ zones run from 1 to 40, so 41 is the first number too high.
    EXPECT_THROW(
        GridZones::fromGeoJson(
            R"({"features":[{"properties":{"cq_zone_number":41},"geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1]]]}}]})",
            QStringLiteral("x.geojson")),
        QuorvelError);
    // The zone number 4 is in range here; the entity number is negative.
    EXPECT_THROW(
        GridZones::fromGeoJson(
            R"({"features":[{"properties":{"cq_zone_number":4,"dxcc":-5},"geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1]]]}}]})",
            QStringLiteral("x.geojson")),
        QuorvelError);
    // A coordinate far off the globe (a corrupt file) is refused, not counted square by square.
    EXPECT_THROW(
        GridZones::fromGeoJson(
            R"({"features":[{"properties":{"cq_zone_number":4},"geometry":{"type":"Polygon","coordinates":[[[0,0],[1e7,0],[1,1]]]}}]})",
            QStringLiteral("x.geojson")),
        QuorvelError);
    // A missing file raises the same exception type as bad content, so a caller needs one handler
    // for both.
    EXPECT_THROW(GridZones::load(QStringLiteral("/nonexistent/cq-zones.geojson")), QuorvelError);
}

// Small outlines with round coordinates, so each expected answer can be worked out by hand without
// the shipped file.
TEST(GridZonesFileTest, OutlinesPastTheDateLineAndHolesCount) {
    // Zone 1 drawn to -190 as published outlines do, of Alaska's land; zone 2 a frame with a
    // hole, of nobody's in particular.
    const GridZones zones = GridZones::fromGeoJson(
        R"({"features":[
        {"properties":{"cq_zone_number":1,"dxcc":6},"geometry":{"type":"Polygon","coordinates":[[[-190,50],[-170,50],[-170,60],[-190,60],[-190,50]]]}},
        {"properties":{"cq_zone_number":2},"geometry":{"type":"MultiPolygon","coordinates":[[[[0,0],[20,0],[20,10],[0,10],[0,0]],[[2,2],[18,2],[18,8],[2,8],[2,2]]]]}}]})",
        QStringLiteral("x.geojson"));
    // 170..172 E is -190..-188
    EXPECT_EQ(zones.zonesOf("RO55"), (std::vector<GridZone>{{1, 6}}));
    // The same zone met without wrapping: AO05 spans -180 to -178 and 55 to 56 N, inside -190 to
    // -170.
    EXPECT_EQ(zones.zonesOf("AO05"), (std::vector<GridZone>{{1, 6}}));
    // JJ00 spans 0 to 2 E and 0 to 1 N, in the frame's corner outside the hole that starts at 2,
    // 2. The feature has no dxcc, so its zone is returned with kAnyEntity.
    EXPECT_EQ(zones.zonesOf("JJ00"), (std::vector<GridZone>{{2, GridZone::kAnyEntity}}));
    // JJ55 spans 10 to 12 E and 5 to 6 N, while the hole runs from 2 to 18 E and 2 to 8 N. If the
    // second ring were read as one more outline, this would give zone 2.
    EXPECT_EQ(zones.zonesOf("JJ55"), (std::vector<GridZone>{})); // inside the hole
}

} // namespace
