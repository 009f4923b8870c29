// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/WsjtxMessages.h"

#include <QByteArray>
#include <optional>

// A colour of Highlight Callsign (a QColor in the RGB colour model); nullopt is the invalid colour
// that clears a highlight.
struct WsjtxColor {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
};

// The program at the other end: JTDX takes a shorter Reply and no Highlight Callsign.
enum class WsjtxProgram { Unknown, WsjtX, Jtdx };

// The datagrams this program sends, in the client's negotiated schema, to the client `id`.
QByteArray writeWsjtxHeartbeat(const QByteArray& id, quint32 schema, quint32 maxSchema,
                               const QByteArray& version, const QByteArray& revision);
// The decode's fields exactly as received; JTDX's Reply ends after the message text.
QByteArray writeWsjtxReply(const QByteArray& id, quint32 schema, const WsjtxDecodeFields& decode,
                           quint8 modifiers, WsjtxProgram program);
QByteArray writeWsjtxReplay(const QByteArray& id, quint32 schema);
QByteArray writeWsjtxHighlight(const QByteArray& id, quint32 schema, const QByteArray& call,
                               std::optional<WsjtxColor> background,
                               std::optional<WsjtxColor> foreground, bool highlightLast);
