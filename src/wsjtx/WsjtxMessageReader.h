// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/WsjtxMessages.h"

#include <QByteArrayView>
#include <variant>

// A datagram read as a message, or why it was passed over.
using WsjtxReadResult = std::variant<WsjtxMessage, WsjtxDrop>;

// Reads one datagram of the link. Messages that stop early (older programs, JTDX's shorter
// Status and QSO Logged) are read with the fields present, as long as the fields that make
// the message useful are there; bytes after the last known field (a newer schema) are passed
// over. Types this program only sends (Reply, Replay, Highlight Callsign) and types it does
// not use are UnknownType.
WsjtxReadResult readWsjtxMessage(QByteArrayView datagram);
