// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"

#include <string>
#include <vector>

// The band list's four counters. For the zone list only the two without "All" are used.
struct BandListCounters {
    int workedCount = 0;      // with a call, current entities only
    int workedCountAll = 0;   // with a call, deleted entities included
    int verifiedCount = 0;    // with verification text, current entities only
    int verifiedCountAll = 0; // with verification text, deleted entities included

    BandListCounters& operator+=(const BandListCounters& other);
    BandListCounters& operator-=(const BandListCounters& other);
    bool operator==(const BandListCounters&) const = default;
};

// What one line adds to the counters. A zone line counts whatever its status; an entity
// line counts only with a blank (current) or "D" (deleted) status.
BandListCounters countBandListLine(std::string_view line, SlotKind kind);
BandListCounters countBandListLines(const std::vector<BandListLine>& lines, SlotKind kind);

// Status panels 1..3: worked, verified, still to verify. The entity list shows each number
// twice, without and with the deleted entities.
std::string workedPanelText(const BandListCounters& counters, SlotKind kind);
std::string verifiedPanelText(const BandListCounters& counters, SlotKind kind);
std::string toVerifyPanelText(const BandListCounters& counters, SlotKind kind);
