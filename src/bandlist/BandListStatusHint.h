// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The band list's status bar starts with three counter panels of this width: worked,
// verified, to verify. The window lays them out with it and the hints follow it.
inline constexpr int kCounterPanelCount = 3;
inline constexpr int kCounterPanelWidth = 50;

// The hint of the band list's status bar for the mouse at horizontal position x: one per
// counter panel, an empty one past them. At the borders between the panels the hint stays
// as it was: nullopt.
std::optional<QString> bandListStatusHint(int x);
