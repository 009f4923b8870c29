// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"
#include "forms/quorvel_user.h"

// The band list window's printouts: the print dialog, the landscape warning (which stops
// only the simplified layout), the list hidden behind "Proszę czekać ..." while printing,
// the selection kept, and the closing message.
void printBandList(TForm10& form, const AppState& state, UserDialogs& dialogs,
                   TForm10::PrintCommand command);

// The same printout in the print preview. A layout the page's orientation refuses is
// reported before the preview opens and left blank if the preview turns the page.
void previewBandList(TForm10& form, const AppState& state, UserDialogs& dialogs,
                     TForm10::PrintCommand command);
