// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/GridZone.h"
#include "core/Band.h"
#include "wsjtx/WsjtxClient.h"
#include "wsjtx/WsjtxMessages.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <string>
#include <vector>

class GridZones;

// A decode as the listener hands it on: the fields exactly as received (what a Reply sends
// back), the client it came from, and what it says for the log: the transmitting station,
// its grid, the band of the client's dial frequency plus the audio offset, and the CQ zones
// of the grid with the entities whose land lies in them (the judge takes those of the
// station's entity: none, the country file decides; several, not sure which).
struct WsjtxDecode {
    QByteArray clientId;
    WsjtxProgram program = WsjtxProgram::Unknown;
    WsjtxDecodeFields fields;
    quint64 dialFrequencyHz = 0; // 0: no Status from the client yet
    Band band = 0;               // 0: no Status yet, or none of the five bands
    std::string call;            // empty: free text or an unresolved hashed call
    std::string grid;            // "FN42", or empty
    std::vector<GridZone> gridZones;

    double frequencyKhz() const {
        return dialFrequencyHz == 0 ? 0 : double(dialFrequencyHz + fields.deltaFrequencyHz) / 1000;
    }
    QString message() const { return QString::fromUtf8(fields.message); }
    // "123415", the decode's time of day in UTC as the band activity window shows it.
    QString timeText() const;
};

// The decode of `fields` from `client`; `zones` may be null (no grid zones then).
WsjtxDecode describeDecode(const WsjtxClient& client, const WsjtxDecodeFields& fields,
                           const GridZones* zones);

Q_DECLARE_METATYPE(WsjtxDecode)
