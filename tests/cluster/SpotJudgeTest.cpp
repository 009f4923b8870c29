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

constexpr Band k80m = 1;
constexpr Band k40m = 2;
constexpr Band k20m = 3;
constexpr Band k10m = 5;
// Rows of the delivered template.
constexpr int kGermany = 94; // DXCC 230
constexpr int kAlaska = 191; // DXCC 6
constexpr int kPoland = 233; // DXCC 269
constexpr int kUsa = 302;    // DXCC 291
constexpr int zoneRow(int zone) {
    return LogTable::zoneRowNumber(zone);
}

SpotSlot zone(int number) {
    return {SpotSlotKind::Zone, zoneRow(number), number, 15};
}
SpotSlot entity(int row, int dxcc) {
    return {SpotSlotKind::Entity, row, dxcc, 1};
}

struct JudgeCase {
    const char* name;
    const char* call;
    double frequencyKhz;
    std::vector<std::pair<int, Band>> filled; // cells holding a call already
    Band band;
    std::vector<SpotSlot> expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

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
};

class SpotJudgement : public testing::TestWithParam<JudgeCase> {
protected:
    static void SetUpTestSuite() {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        s_log = new LogTable(LoadLog(templatePath, templatePath).table);
        s_judge = new SpotJudge(
            CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv")),
            LoadEntityKeys(templatePath));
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
    LogTable table = *s_log;
    for (const auto& [row, band] : c.filled)
        table.row(row).call(band) = "XX1XX";
    ClusterSpot spot{"SP3ABC", c.frequencyKhz, c.call, "", "1234Z"};
    const SpotPlace place = s_judge->place(spot);
    EXPECT_EQ(place.band, c.band);
    const SpotValue value = s_judge->value(place, table);
    const std::span<const SpotSlot> found = value.slotList();
    EXPECT_EQ(std::vector<SpotSlot>(found.begin(), found.end()), c.expected);
    int points = 0;
    for (const SpotSlot& slot : c.expected)
        points += slot.points;
    EXPECT_EQ(value.points(), points);
}

INSTANTIATE_TEST_SUITE_P(Spots, SpotJudgement, testing::ValuesIn(kCases),
                         namedBy(&JudgeCase::name));

TEST(SpotSlotLabel, NamesTheZoneOrTheEntityRow) {
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    const LogTable table = LoadLog(templatePath, templatePath).table;
    EXPECT_EQ(spotSlotLabel(zone(13), table), "strefa 13");
    EXPECT_EQ(spotSlotLabel(entity(kGermany, 230), table), "DL Federal Rep. of Germany");
}

// A log whose labels put an entity in another row is judged by its own rows once read.
TEST(SpotJudgeLog, EntityRowsFollowTheLogRead) {
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    LogTable table = LoadLog(templatePath, templatePath).table;
    SpotJudge judge(CountryFile::load(QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv")),
                    LoadEntityKeys(templatePath));
    const SpotPlace place = judge.place({"SP3ABC", 14025.0, "DL1AA", "", "1234Z"});
    EXPECT_FALSE(judge.value(place, table).fills(SpotSlotKind::Entity)); // no log read yet
    judge.readLog(table);
    EXPECT_EQ(judge.value(place, table).slotList()[1], entity(kGermany, 230));
    std::swap(table.row(kGermany).cells[0], table.row(kPoland).cells[0]);
    judge.readLog(table);
    EXPECT_EQ(judge.value(place, table).slotList()[1], entity(kPoland, 230));
}

} // namespace
