// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Score.h"

// Counts the log's worked, unverified or verified cells per band, zones apart from entities.
// computeScore walks the rows from 1 to LogTable::kRowCount, asks isCounted about each band and
// raises one counter in that band's BandScore; totals() adds the bands up afterwards. Points are
// not stored per band but derived from the counts.
std::optional<ScoreFilter> scoreFilterFromNumber(int number) {
    if (number < 1 || number > 3)
        return std::nullopt;
    return static_cast<ScoreFilter>(number);
}

const char* scoreFilterName(ScoreFilter filter) {
    switch (filter) {
    case ScoreFilter::Unverified:
        return "unverified";
    case ScoreFilter::Verified:
        return "verified";
    case ScoreFilter::All:
        break;
    }
    return "all";
}

BandScore Score::totals() const {
    BandScore sum;
    for (const BandScore& b : bands) {
        sum.zones += b.zones;
        sum.entities += b.entities;
    }
    return sum;
}

bool isCounted(const LogRow& row, Band band, ScoreFilter filter) {
    switch (filter) {
    case ScoreFilter::Unverified:
        return row.isUnverified(band);
    case ScoreFilter::Verified:
        return row.isVerified(band);
    case ScoreFilter::All:
        break;
    }
    return row.isWorked(band);
}

Score computeScore(const LogTable& table, ScoreFilter filter) {
    Score score;
    for (int number = 1; number <= LogTable::kRowCount; ++number) {
        const LogRow& row = table.row(number);
        const SlotKind kind = slotKindOfRow(number);
        for (const Band band : kAllBands) {
            // Added before the filter is asked, so verifiedPoints is the same for every filter: a
            // verified zone cell brings 15, an entity cell 1.
            if (row.isVerified(band))
                score.verifiedPoints += pointsFor(kind);
            if (isCounted(row, band, filter)) {
                BandScore& bandScore = score.bands[size_t(band - 1)];
                ++(kind == SlotKind::Zone ? bandScore.zones : bandScore.entities);
            }
        }
    }
    return score;
}
