// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/UserDialogs.h"

// Asks for the station's call when none is known yet and keeps it, upper-cased, in the
// state; a cancelled box leaves it empty.
void askStationCallIfMissing(AppState& state, UserDialogs& dialogs);
