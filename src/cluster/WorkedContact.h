// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/GridZone.h"
#include "core/Band.h"

#include <QString>
#include <string>
#include <vector>

// A contact the operator's own program logged while the live list ran. It is not yet
// confirmed: nothing goes into the log from it, its slot stays wanted, and the list marks the
// station so that the user knows a card is what is missing.
struct WorkedContact {
    std::string call; // upper case
    Band band = 0;
    QString timeOff;  // UTC, "2026-12-18T02:31:15Z"; empty when the program did not say
    QString mode;     // "FT8"
    QString source;   // the program that logged it: "WSJT-X", "JTDX"
    std::string grid; // the station's locator as logged, upper case; may be empty
    std::vector<GridZone> zonesFromGrid; // as a sighting's: the zones of that grid, if any

    bool operator==(const WorkedContact&) const = default;
};

// "zalogowano – czeka na potwierdzenie", as the list marks a station worked in this session.
QString workedContactMark();
