// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AppState.h"

// Afterwards no lock, fingerprint or undo point of the former file remains.
void AppState::forgetLogFile() {
    logLock.reset();
    readOnly = false;
    fileWasLog = true;
    fileFingerprint = {};
    undoPoint.reset();
}
