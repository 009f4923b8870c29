// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What a cell of the log counts for: the rows of the DXCC entities, then the 40 CQ zones.
// The score, the band lists, the chase list and the live spots all speak of this one kind.
enum class SlotKind { Entity, Zone };

inline constexpr int kZonePoints = 15;
inline constexpr int kEntityPoints = 1;

constexpr int pointsFor(SlotKind kind) {
    return kind == SlotKind::Zone ? kZonePoints : kEntityPoints;
}

// The kind of a log row 1..440.
SlotKind slotKindOfRow(int rowNumber);

// "entity", "zone": the names in JSON and on the command line.
std::string_view slotKindName(SlotKind kind);
