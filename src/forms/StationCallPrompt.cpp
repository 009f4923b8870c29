// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StationCallPrompt.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"

// Asks only while the call is empty; a cancelled box is turned into an empty answer, so the call
// stays empty and the next caller asks again.
void askStationCallIfMissing(AppState& state, UserDialogs& dialogs) {
    if (!state.stationCall.empty())
        return;
    const QString answer = dialogs
                               .inputText(QStringLiteral("Identyfikacja stacji"),
                                          QStringLiteral("Podaj znak:"), QString())
                               .value_or(QString());
    state.stationCall = toUpperAscii(toCp1250(answer));
}
