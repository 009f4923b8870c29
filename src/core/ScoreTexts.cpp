// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScoreTexts.h"

#include "core/FixedText.h"

namespace {

// Turns a Score into the texts of the two grids and the label. columns() fixes the order of the
// four numbers for band rows and totals alike: 2 zones and 5 entities give 2, 30, 5 and 35. Only
// verifiedPoints stays unpadded.
std::array<int, 4> columns(const BandScore& b) {
    return {b.zones, b.zonePoints(), b.entities, b.points()};
}

} // namespace

ScoreTexts formatScore(const Score& score) {
    ScoreTexts texts;
    for (const Band band : kAllBands) {
        const auto values = columns(score.band(band));
        for (size_t c = 0; c < values.size(); ++c)
            texts.grid[size_t(band - 1)][c] = rightAlign(std::to_string(values[c]), kGridCellWidth);
    }
    const auto totals = columns(score.totals());
    for (size_t c = 0; c < totals.size(); ++c)
        texts.totals[c] = rightAlign(std::to_string(totals[c]), kTotalsCellWidth);
    texts.verifiedPoints = std::to_string(score.verifiedPoints);
    return texts;
}
