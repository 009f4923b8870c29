// SPDX-License-Identifier: GPL-3.0-or-later
// Any datagram either reads as a message of the WSJT-X / JTDX link or is dropped with a
// reason, never worse; a decode's text names a station that looks like a call sign, and a
// datagram read never claims more fields than it holds.
#include "wsjtx/DecodeText.h"
#include "wsjtx/WsjtxMessageReader.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView datagram(reinterpret_cast<const char*>(data), qsizetype(size));
    const WsjtxReadResult result = readWsjtxMessage(datagram);
    const auto* message = std::get_if<WsjtxMessage>(&result);
    if (message == nullptr)
        return 0;
    // Every field takes at least one byte after the 16-byte header and the id's length.
    if (message->fieldsRead > int(size))
        std::abort();
    if (const auto* decode = std::get_if<WsjtxDecodeFields>(&message->payload)) {
        const std::string_view text(decode->message.constData(), size_t(decode->message.size()));
        if (const auto station = transmittingStation(text)) {
            if (!looksLikeCallSign(station->call))
                std::abort();
            if (!station->grid.empty() && !isFourCharacterGrid(station->grid))
                std::abort();
        }
    }
    return 0;
}
