// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>

// A CQ zone a station's grid square lies in, and the entity whose land there lies in that
// zone: a square on the border of two entities is in one zone for the one and in another for
// the other.
struct GridZone {
    static constexpr int kAnyEntity = -1; // outlines that name no entity

    int zone = 0;
    int dxcc = kAnyEntity;

    auto operator<=>(const GridZone&) const = default;
};
