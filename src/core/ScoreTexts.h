// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"
#include "core/Score.h"

#include <array>
#include <string>

// The texts of the main window's score grid, totals grid and verified-points label.
// Other commands read numbers back from these texts, so their widths are fixed.
inline constexpr size_t kGridCellWidth = 16;
inline constexpr size_t kTotalsCellWidth = 12;

inline constexpr std::array<const char*, 5> kScoreGridHeadings{
    "       Pasmo", "      Strefy", " Strefy-punkty", "Podmioty/punkty", "      Razem"};
inline constexpr std::array<const char*, kBandCount> kScoreGridBandLabels{
    "           80m", "           40m", "           20m", "           15m", "           10m"};
inline constexpr const char* kTotalsHeading = "       Razem";
// What the verified-points label shows when no settings file was read at start.
inline constexpr const char* kInitialVerifiedPointsText = "           0";

struct ScoreTexts {
    // grid[band - 1][column - 1] for columns 1..4: zones, zone points, entities, points.
    std::array<std::array<std::string, 4>, kBandCount> grid;
    std::array<std::string, 4> totals;
    std::string verifiedPoints;
};

ScoreTexts formatScore(const Score& score);
