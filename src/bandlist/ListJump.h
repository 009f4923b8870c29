// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a search leaves the band list's selection: the line `lookAhead` is selected first
// (when there is one) so that the found line comes into view with up to five lines after it,
// then `target`. A target of -1 leaves the selection as it was.
struct ListJump {
    int target = -1;
    int lookAhead = -1;

    bool found() const { return target >= 0; }
    bool operator==(const ListJump&) const = default;
};

inline constexpr int kLookAheadLines = 5;

// The jump to `target` in a list of `count` lines.
constexpr ListJump jumpTo(int target, int count) {
    if (target < 0 || target >= count)
        return {};
    return {target, target + kLookAheadLines < count ? target + kLookAheadLines : -1};
}
