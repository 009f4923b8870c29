// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxDecode.h"

#include "cluster/SpotJudge.h"
#include "wsjtx/DecodeText.h"
#include "wsjtx/GridZones.h"

#include <QTime>

// Joins a decode's received fields with what its client last reported: the dial frequency gives
// the band, and the message text gives the call, the grid and its zones.
QString WsjtxDecode::timeText() const {
    // 45255000 ms gives "123415"; a value of 86400000 or more is no time of day and gives an empty
    // text.
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(fields.timeMs));
    return time.isValid() ? time.toString(QStringLiteral("HHmmss")) : QString();
}

WsjtxDecode describeDecode(const WsjtxClient& client, const WsjtxDecodeFields& fields,
                           const GridZones* zones) {
    WsjtxDecode decode;
    decode.clientId = client.id;
    decode.program = client.program;
    decode.fields = fields;
    if (client.lastStatus)
        decode.dialFrequencyHz = client.lastStatus->dialFrequencyHz;
    // The import's band limits, as for a cluster spot.
    decode.band = decode.dialFrequencyHz == 0 ? 0 : spotBand(decode.frequencyKhz());
    // A view of the caller's bytes, not a copy, so it must not outlive `fields`.
    const std::string_view text(fields.message.constData(), size_t(fields.message.size()));
    if (const auto station = transmittingStation(text)) {
        decode.call = station->call;
        decode.grid = station->grid;
        if (zones != nullptr && !decode.grid.empty())
            decode.gridZones = zones->zonesOf(decode.grid);
    }
    return decode;
}
