// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AppState.h"

QString AppState::programFile(const char* name) const {
    return paths.file(name);
}

void AppState::forgetLogFile() {
    logLock.reset();
    readOnly = false;
    fileWasLog = true;
    fileFingerprint = {};
    undoPoint.reset();
}
