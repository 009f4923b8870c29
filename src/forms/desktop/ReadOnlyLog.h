// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a command that would change the log is off while the log is open read-only: the
// tooltip of every such command says it.
inline QString readOnlyLogReason() {
    return QStringLiteral("Dziennik otwarto tylko do odczytu, bo trzyma go inny program; "
                          "zmiany można zapisać tylko pod inną nazwą (Zapisz jako).");
}

// Shown after the log's name in titles and status lines.
inline QString readOnlyLogMark() {
    return QStringLiteral("tylko do odczytu");
}
