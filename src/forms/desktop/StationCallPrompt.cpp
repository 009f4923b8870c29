// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/StationCallPrompt.h"

#include "cluster/ClusterChoiceStore.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"

void askStationCallIfMissing(AppState& state, UserDialogs& dialogs) {
    if (!state.stationCall.empty())
        return;
    // The call the cluster window logs in with is the station's own: proposed, not assumed.
    const QString known = readClusterChoice(state.paths).call;
    const QString answer =
        dialogs
            .inputText(QStringLiteral("Identyfikacja stacji"), QStringLiteral("Podaj znak:"), known)
            .value_or(QString());
    state.stationCall = toUpperAscii(toCp1250(answer));
}
