// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramInfo.h"

// Gives the QUORVEL_VERSION macro, a string literal, as a QString.
QString programVersion() {
    return QStringLiteral(QUORVEL_VERSION);
}
