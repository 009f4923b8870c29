// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"

#include <QString>

// The Polish names of the states and kinds, as the list shows them in the window, on paper
// and on the command line.
QString chaseStateTitle(ChaseState state);      // "gotowe", "do potwierdzenia", "do zamiany"
QString chaseSlotKindTitle(ChaseSlotKind kind); // "podmiot", "strefa"
