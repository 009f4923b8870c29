// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Score.h"
#include "core/ScoreTexts.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Checks how a LogTable is counted into a score and how that score becomes right-aligned text. The
// tests fill the table through work(), which enters a call and its verification for one row and
// band, an empty verification meaning that the contact still waits. computeScore() then counts
// under a filter, and the counts or the texts made by formatScore() are compared. Bands are
// numbered from 1 but the grid of texts from 0, so band 3 is found in grid[2].
void work(LogTable& table, int row, Band band, const char* verification = "") {
    table.row(row).call(band) = "CALL";
    table.row(row).verification(band) = verification;
}

TEST(Score, WorkedExampleOnTwentyMetres) {
    LogTable table;
    for (int zone = 1; zone <= 3; ++zone)
        work(table, LogTable::zoneRowNumber(zone), 3);
    for (int slot = 1; slot <= 57; ++slot)
        work(table, slot, 3);
    // A zone is worth 15 points and an entity 1: 3 zones give 45, 57 slots give 57, together 102.
    // Grid cells are padded to 16 characters, the totals to 12.
    const ScoreTexts texts = formatScore(computeScore(table, ScoreFilter::All));
    const std::array<std::string, 4> expected{
        std::string(15, ' ') + "3", std::string(14, ' ') + "45", std::string(14, ' ') + "57",
        std::string(13, ' ') + "102"};
    EXPECT_EQ(texts.grid[2], expected);
    EXPECT_EQ(texts.grid[0][3], std::string(15, ' ') + "0");
    EXPECT_EQ(texts.totals[3], std::string(9, ' ') + "102");
    EXPECT_EQ(texts.verifiedPoints, "0");
}

TEST(Score, FiltersAndVerifiedPoints) {
    LogTable table;
    work(table, 1, 1, "12-03-2025");                 // verified entity, 80m
    work(table, 2, 1);                               // waiting entity, 80m
    work(table, LogTable::zoneRowNumber(5), 5, "x"); // verified zone, 10m
    table.row(3).verification(2) = "orphan";         // verification without a call: nothing
    work(table, 399, 4);                             // a slot whose label says nothing still counts

    struct Case {
        ScoreFilter filter;
        int entities80;
        int zones10;
        int entities15;
    };
    for (const Case& c : {Case{ScoreFilter::All, 2, 1, 1}, Case{ScoreFilter::Unverified, 1, 0, 1},
                          Case{ScoreFilter::Verified, 1, 1, 0}}) {
        const Score score = computeScore(table, c.filter);
        EXPECT_EQ(score.band(1).entities, c.entities80) << scoreFilterName(c.filter);
        EXPECT_EQ(score.band(5).zones, c.zones10) << scoreFilterName(c.filter);
        EXPECT_EQ(score.band(4).entities, c.entities15) << scoreFilterName(c.filter);
        EXPECT_EQ(score.band(2).entities, 0) << scoreFilterName(c.filter);
        // 1 point for the verified entity in row 1 and 15 for zone 5; the orphan verification in
        // row 3 adds nothing.
        EXPECT_EQ(score.verifiedPoints, 16) << "the filter never changes the verified points";
    }
}

TEST(Score, UnverifiedAndVerifiedAddUpToAll) {
    std::mt19937 random(7);
    LogTable table;
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        for (const Band band : kAllBands) {
            // Rolls 1 and 3 enter a call alone, 2 a verified call, and 0 a verification without a
            // call, which must stay out of the counts or the sums below break. The fixed seed
            // gives the same table on each run.
            const auto roll = random() % 4;
            if (roll > 0)
                table.row(row).call(band) = "X";
            if (roll == 2 || roll == 0)
                table.row(row).verification(band) = "V";
        }
    const BandScore all = computeScore(table, ScoreFilter::All).totals();
    const BandScore unverified = computeScore(table, ScoreFilter::Unverified).totals();
    const BandScore verified = computeScore(table, ScoreFilter::Verified).totals();
    EXPECT_EQ(unverified.zones + verified.zones, all.zones);
    EXPECT_EQ(unverified.entities + verified.entities, all.entities);
    EXPECT_GT(verified.entities, 0);
    EXPECT_GT(unverified.entities, 0);
}

TEST(Score, EmptyAndFullTables) {
    const ScoreTexts empty = formatScore(computeScore(LogTable{}, ScoreFilter::All));
    EXPECT_EQ(empty.grid[4][1], std::string(15, ' ') + "0");
    EXPECT_EQ(empty.totals[0], std::string(11, ' ') + "0");
    EXPECT_EQ(empty.verifiedPoints, "0");

    LogTable full;
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        for (const Band band : kAllBands)
            work(full, row, band, "v");
    const Score score = computeScore(full, ScoreFilter::All);
    // Each of the five bands gives 400 entities and 40 zones at 15 points: 400 + 600 = 1000.
    EXPECT_EQ(score.totals().points(), 5000);
    EXPECT_EQ(score.verifiedPoints, 5000);
    EXPECT_EQ(formatScore(score).totals[3], std::string(8, ' ') + "5000");
}

} // namespace
