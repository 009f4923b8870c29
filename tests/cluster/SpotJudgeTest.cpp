// SPDX-License-Identifier: GPL-3.0-or-later
// Which empty slots of the log a spot fills: band from the frequency, entity and zone from the
// call by the import's lookup, nothing where the slot holds a call on that band already.
#include "cluster/SpotJudge.h"
#include "common/CaseName.h"
#include "core/LogFile.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Band numbers as place() returns them and as a row's call() takes them. 0 stands for a frequency
// outside the log's bands, as the 18100.0 row expects.
constexpr Band k80m = 1;
constexpr Band k40m = 2;
constexpr Band k20m = 3;
constexpr Band k10m = 5;
// Rows of the delivered template.
constexpr int kGermany = 94;   // DXCC 230
// Row numbers follow the order of quorvel.csv and are not DXCC numbers, so rows added or moved
// there have to be matched here.
constexpr int kAlaska = 191;   // DXCC 6
constexpr int kPoland = 233;   // DXCC 269
constexpr int kUsa = 302;      // DXCC 291
constexpr int kSvalbard = 176; // DXCC 259
constexpr int zoneRow(int zone) {
    return LogTable::zoneRowNumber(zone);
}

// An expected zone slot, worth 15 points. Its zoneChoices stay empty, which marks the zone as
// sure.
SpotSlot zone(int number) {
    return {SlotKind::Zone, zoneRow(number), number, 15};
}
// An expected entity slot, worth 1 point. It carries both the log row and the DXCC number, so a
// right entity in a wrong row fails the comparison.
SpotSlot entity(int row, int dxcc) {
    return {SlotKind::Entity, row, dxcc, 1};
}

// One spot, the cells filled before it is judged, and the band and slots it must give.
struct JudgeCase {
    const char* name;
    const char* call;
    double frequencyKhz;
    // Zones and entities are rows of the same table, so one list of row and band pairs fills
    // either kind.
    std::vector<std::pair<int, Band>> filled; // cells holding a call already
    Band band;
    // Order counts, since vectors are compared element by element: the zone comes before the
    // entity.
    std::vector<SpotSlot> expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

// Band and call are checked apart: VK2JJM still gets band 5 though its call gives no slots, and
// KL7SB at 18100.0 gets none though its call is known. In the first row 7064.6 gives band 2, where
// zone 1 and row 191 are both empty, so the spot is worth 15 + 1 = 16 points.
const JudgeCase kCases[] = {
    {"zone and entity", "KL7SB", 7064.6, {}, k40m, {zone(1), entity(kAlaska, 6)}},
    {"entity only when the zone is filled",
     "KL7SB",
     7064.6,
     {{zoneRow(1), k40m}},
     k40m,
     {entity(kAlaska, 6)}},
    {"zone only when the entity is filled", "KL7SB", 7064.6, {{kAlaska, k40m}}, k40m, {zone(1)}},
    {"nothing when both are filled",
     "KL7SB",
     7064.6,
     {{kAlaska, k40m}, {zoneRow(1), k40m}},
     k40m,
     {}},
    {"slots filled on another band count for nothing",
     "KL7SB",
     7064.6,
     {{kAlaska, k20m}, {zoneRow(1), k80m}},
     k40m,
     {zone(1), entity(kAlaska, 6)}},
    {"zone of the call area", "KE0L", 3586.4, {{kUsa, k80m}}, k80m, {zone(4)}},
    {"band edge belongs to the band",
     "SP3XYZ",
     14350.0,
     {},
     k20m,
     {zone(15), entity(kPoland, 269)}},
    {"other band", "KL7SB", 18100.0, {}, 0, {}},
    {"just beyond a band", "KL7SB", 14350.1, {}, 0, {}},
    {"unknown call", "VK2JJM", 28074.0, {}, k10m, {}},
    {"portable suffix keeps the home entity",
     "SP3XYZ/P",
     14025.0,
     {},
     k20m,
     {zone(15), entity(kPoland, 269)}},
    {"maritime mobile is no entity", "SP3XYZ/MM", 14025.0, {}, k20m, {}},
    {"call area after the call", "K1ABC/0", 14025.0, {}, k20m, {zone(4), entity(kUsa, 291)}},
    {"home call area without one", "K1ABC", 14025.0, {}, k20m, {zone(5), entity(kUsa, 291)}},
    {"prefix of another entity", "DL/SP3XYZ", 14025.0, {}, k20m, {zone(14), entity(kGermany, 230)}},
    {"the last zone", "JW5E", 14025.0, {}, k20m, {zone(40), entity(kSvalbard, 259)}},
};

// Log and judge are loaded once and shared by all rows, so a test must leave both as it found
// them.
class SpotJudgement : public testing::TestWithParam<JudgeCase> {
protected:
    static void SetUpTestSuite() {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        s_log = new LogTable(LoadLog(templatePath, templatePath).table);
        s_judge = new SpotJudge(
            CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv")),
            LoadEntityKeys(templatePath));
        // Has to come before value(): until a log is read, the judge finds no entity slots.
        s_judge->readLog(*s_log);
    }
    static void TearDownTestSuite() {
        delete s_judge;
        delete s_log;
    }
    static inline LogTable* s_log = nullptr;
    static inline SpotJudge* s_judge = nullptr;
};

TEST_P(SpotJudgement, FillsOnlyEmptySlotsOfItsBand) {
    const JudgeCase& c = GetParam();
    // A copy, so that calls written for one row do not reach the next. The judge needs no new
    // readLog() for them, because value() looks at the table it is handed.
    LogTable table = *s_log;
    for (const auto& [row, band] : c.filled)
        table.row(row).call(band) = "XX1XX";
    ClusterSpot spot{"SP3ABC", c.frequencyKhz, c.call, "", "1234Z"};
    const SpotPlace place = s_judge->place(spot);
    EXPECT_EQ(place.band, c.band);
    const SpotValue value = s_judge->value(place, table);
    const std::span<const SpotSlot> found = value.slotList();
    // Copied into a vector because std::span has no operator==.
    EXPECT_EQ(std::vector<SpotSlot>(found.begin(), found.end()), c.expected);
    // A plain sum holds here because every expected zone is sure; an unsure zone would add
    // nothing.
    int points = 0;
    for (const SpotSlot& slot : c.expected)
        points += slot.points;
    EXPECT_EQ(value.points(), points);
}

INSTANTIATE_TEST_SUITE_P(Spots, SpotJudgement, testing::ValuesIn(kCases),
                         namedBy(&JudgeCase::name));

// The entity's text comes from its row in the table, while a zone's is made from its number.
TEST(SpotSlotLabel, NamesTheZoneOrTheEntityRow) {
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    const LogTable table = LoadLog(templatePath, templatePath).table;
    EXPECT_EQ(spotSlotLabel(zone(13), table), "strefa 13");
    EXPECT_EQ(spotSlotLabel(entity(kGermany, 230), table), "DL Federal Rep. of Germany");
    SpotSlot unsure = zone(3);
    // Choices make the zone unsure: the label then lists them instead of `number` alone.
    unsure.zoneChoices = {3, 4};
    EXPECT_EQ(spotSlotLabel(unsure, table), "strefa 3 lub 4");
    SpotValue value;
    // Built by hand and not by the judge, so slotCount has to be set along with the array.
    value.slotArray = {unsure, entity(kUsa, 291)};
    value.slotCount = 2;
    EXPECT_EQ(spotSlotsText(value, table), "strefa 3 lub 4, W United States");
    EXPECT_EQ(value.points(), 1); // the zone is not sure
}

// A source that knows the station's grid locator gives its zones: one decides the zone over
// the country file's, several make the zone not sure; only zones of an entity that spans
// several count, and only its own, of its own land where the outlines say whose land it is.
struct GridCase {
    const char* name;
    std::vector<GridZone> zonesFromGrid;
    std::vector<int> filledZones; // on 20 m
    std::vector<SpotSlot> expected;
    // Last and with a default, so that only the row about another station has to name a call.
    const char* call = "K1ABC";
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

// `number` is the zone whose row is offered, while `choices` keeps every candidate, even one
// already filled.
SpotSlot unsureZone(int number, std::vector<int> choices) {
    SpotSlot slot = zone(number);
    slot.zoneChoices = std::move(choices);
    return slot;
}

// Zones of outlines that do not say whose land they are.
std::vector<GridZone> anyLand(std::initializer_list<int> zones) {
    std::vector<GridZone> found;
    for (const int zone : zones)
        found.push_back({zone, GridZone::kAnyEntity});
    return found;
}

// DXCC numbers, as GridZone takes them, not log rows: the United States are 291 here but row 302
// in kUsa. Both are plain ints, so the compiler will not catch a mix-up.
constexpr int kCanadaDxcc = 1;
constexpr int kUsaDxcc = 291;

// Zones are sifted first and counted after. For K1ABC, {2, 5} loses 2 and leaves 5 as sure; {4, 5}
// keeps both, and with 4 filled the slot offers 5 but still lists both. When nothing is left, as
// with {41}, the country file's zone 5 stands.
const GridCase kGridCases[] = {
    {"no grid: the country file's zone", {}, {}, {zone(5), entity(kUsa, 291)}},
    {"one zone from the grid decides", anyLand({4}), {}, {zone(4), entity(kUsa, 291)}},
    {"a zone beyond the forty is passed over", anyLand({41}), {}, {zone(5), entity(kUsa, 291)}},
    {"two zones: not sure", anyLand({4, 5}), {}, {unsureZone(4, {4, 5}), entity(kUsa, 291)}},
    {"two zones, one filled: the other",
     anyLand({4, 5}),
     {4},
     {unsureZone(5, {4, 5}), entity(kUsa, 291)}},
    {"two zones, both filled: the entity only", anyLand({4, 5}), {4, 5}, {entity(kUsa, 291)}},
    {"another entity's zone is passed over", anyLand({2}), {}, {zone(5), entity(kUsa, 291)}},
    {"a border square keeps the entity's own zone",
     anyLand({2, 5}),
     {},
     {zone(5), entity(kUsa, 291)}},
    {"an entity of one zone keeps it",
     anyLand({4}),
     {},
     {zone(14), entity(kGermany, 230)},
     "DL1AA"},
    // Buffalo's square: New York (5) and, across the Niagara, Ontario (4).
    {"the zone of the entity's own land in a border square",
     {{4, kCanadaDxcc}, {5, kUsaDxcc}},
     {},
     {zone(5), entity(kUsa, 291)}},
    {"a zone of the same entity's land and of any land once",
     {{4, kUsaDxcc}, {4, GridZone::kAnyEntity}},
     {},
     {zone(4), entity(kUsa, 291)}},
    {"another entity's land only: the country file's zone",
     {{4, kCanadaDxcc}},
     {},
     {zone(5), entity(kUsa, 291)}},
};

// Shares nothing between rows: each test loads its own log and judge, so it may fill the table
// directly.
class GridJudgement : public testing::TestWithParam<GridCase> {};

TEST_P(GridJudgement, ZoneFollowsTheGrid) {
    const GridCase& c = GetParam();
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    LogTable table = LoadLog(templatePath, templatePath).table;
    for (const int filled : c.filledZones)
        table.row(zoneRow(filled)).call(k20m) = "XX1XX";
    SpotJudge judge(CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv")),
                    LoadEntityKeys(templatePath));
    judge.readLog(table);
    Sighting decode;
    decode.source = QStringLiteral("WSJT-X");
    decode.call = c.call;
    decode.band = k20m; // the source's own band: no frequency needed
    decode.zonesFromGrid = c.zonesFromGrid;
    const SpotValue value = judge.value(judge.place(decode), table);
    EXPECT_EQ(value.band, k20m);
    const std::span<const SpotSlot> found = value.slotList();
    EXPECT_EQ(std::vector<SpotSlot>(found.begin(), found.end()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grids, GridJudgement, testing::ValuesIn(kGridCases),
                         namedBy(&GridCase::name));

// A log whose labels put an entity in another row is judged by its own rows once read.
TEST(SpotJudgeLog, EntityRowsFollowTheLogRead) {
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    LogTable table = LoadLog(templatePath, templatePath).table;
    SpotJudge judge(CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv")),
                    LoadEntityKeys(templatePath));
    // Worked out once, before any log is read, and used throughout: the place depends on the call
    // and frequency, and only value() depends on the log.
    const SpotPlace place = judge.place(ClusterSpot{"SP3ABC", 14025.0, "DL1AA", "", "1234Z"});
    EXPECT_FALSE(judge.value(place, table).fills(SlotKind::Entity)); // no log read yet
    judge.readLog(table);
    // Index 1 is the entity, as zone 14 is empty too and comes first.
    EXPECT_EQ(judge.value(place, table).slotList()[1], entity(kGermany, 230));
    // Cell 0 holds the row's label. After the swap Germany's label stands in row 233, so DXCC 230
    // must be found there once the log is read again.
    std::swap(table.row(kGermany).cells[0], table.row(kPoland).cells[0]);
    judge.readLog(table);
    EXPECT_EQ(judge.value(place, table).slotList()[1], entity(kPoland, 230));
}

} // namespace
