// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/Printer.h"

enum class PrintOutcome { Printed, RefusedLandscape };

// What a printout does on a landscape page: the score sheet and the simplified lists
// refuse it; the normal lists are printed after the warning all the same.
enum class LandscapeRule { Refuse, WarnAndPrint };

enum class LandscapeVerdict { Portrait, WarnAndPrint, Refuse };

inline LandscapeVerdict landscapeVerdict(const Printer& printer, LandscapeRule rule) {
    if (printer.orientation() == PageOrientation::Portrait)
        return LandscapeVerdict::Portrait;
    return rule == LandscapeRule::Refuse ? LandscapeVerdict::Refuse
                                         : LandscapeVerdict::WarnAndPrint;
}
