// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"

// Asks for the station's call when none is known yet and keeps it, upper-cased, in the
// state; a cancelled box leaves it empty. The box proposes the call the cluster window
// logs in with, when there is one.
void askStationCallIfMissing(AppState& state, UserDialogs& dialogs);
