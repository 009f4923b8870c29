// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// 1 = 80m, 2 = 40m, 3 = 20m, 4 = 15m, 5 = 10m: the same order in cells, file columns,
// grid rows and every printed table.
using Band = int;

inline constexpr int kBandCount = 5;
inline constexpr std::array<Band, kBandCount> kAllBands{1, 2, 3, 4, 5};

constexpr bool isValidBand(Band band) {
    return band >= 1 && band <= kBandCount;
}

constexpr int callCell(Band band) {
    return 2 * band - 1;
}

constexpr int verificationCell(Band band) {
    return 2 * band;
}

// "80m" … "10m"
constexpr std::string_view bandName(Band band) {
    constexpr std::array<std::string_view, kBandCount> names{"80m", "40m", "20m", "15m", "10m"};
    return names.at(static_cast<size_t>(band - 1));
}

// The band whose name is given ("20m", "20M"), or 0.
Band bandFromName(std::string_view name);
