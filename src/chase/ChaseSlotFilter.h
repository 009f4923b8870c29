// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

// Which slots of a chase list are shown (and printed): any of the three may be left open.
struct ChaseSlotFilter {
    std::optional<ChaseState> state;
    std::optional<SlotKind> kind;
    Band band = 0; // 0: every band

    bool accepts(const ChaseSlot& slot) const;
    bool showsAll() const { return !state && !kind && band == 0; }
};

// The slots the filter accepts, in the list's order.
std::vector<ChaseSlot> filteredSlots(std::span<const ChaseSlot> list,
                                     const ChaseSlotFilter& filter);

// The points of the slots of `list` by ChaseState.
std::array<long long, 3> pointsByState(std::span<const ChaseSlot> list);

// "wszystkie miejsca", or what the filter keeps: "gotowe, strefy, 20m".
QString chaseFilterText(const ChaseSlotFilter& filter);
