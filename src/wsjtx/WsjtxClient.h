// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/WsjtxMessageWriter.h"
#include "wsjtx/WsjtxMessages.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <optional>

// A program sending to the listener, as its own datagrams describe it. Answers go to the
// address and port its last datagram came from, in the schema agreed with its Heartbeat.
struct WsjtxClient {
    QByteArray id;
    QHostAddress address;
    quint16 port = 0;
    quint32 schema = kWsjtxMinSchema;             // the schema this program writes to it
    WsjtxProgram program = WsjtxProgram::Unknown; // known from its first Heartbeat
    QByteArray version;
    std::optional<WsjtxStatus> lastStatus;
    QDateTime lastDatagramUtc;
};

// WSJT-X or JTDX, from a Heartbeat: JTDX names itself in its id ("JTDX") and sends no
// revision field.
WsjtxProgram programOfHeartbeat(const QByteArray& id, const WsjtxHeartbeat& heartbeat);
// "WSJT-X", "JTDX", or the client's id for a program not yet known.
QString programName(WsjtxProgram program, const QByteArray& id);
