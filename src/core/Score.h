// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"
#include "core/LogTable.h"
#include "core/SlotKind.h"

#include <array>
#include <optional>
#include <string>

// Which contacts the score grid counts; the values are what the settings file stores.
enum class ScoreFilter { All = 1, Unverified = 2, Verified = 3 };

std::optional<ScoreFilter> scoreFilterFromNumber(int number);
const char* scoreFilterName(ScoreFilter filter); // "all", "unverified", "verified"

struct BandScore {
    int zones = 0;
    int entities = 0;

    int zonePoints() const { return zones * pointsFor(SlotKind::Zone); }
    int points() const { return zonePoints() + entities * pointsFor(SlotKind::Entity); }
};

struct Score {
    std::array<BandScore, kBandCount> bands{};
    int verifiedPoints = 0; // whatever the filter

    const BandScore& band(Band b) const { return bands.at(size_t(b - 1)); }
    BandScore totals() const;
};

bool isCounted(const LogRow& row, Band band, ScoreFilter filter);

Score computeScore(const LogTable& table, ScoreFilter filter);
