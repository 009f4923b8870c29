// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxClient.h"

// Tells JTDX from WSJT-X by a Heartbeat's id, in upper or lower case, or by a missing revision (an
// empty one counts as sent), and names the program for display.
WsjtxProgram programOfHeartbeat(const QByteArray& id, const WsjtxHeartbeat& heartbeat) {
    if (id.toUpper().startsWith("JTDX") || !heartbeat.revision.has_value())
        return WsjtxProgram::Jtdx;
    return WsjtxProgram::WsjtX;
}

QString programName(WsjtxProgram program, const QByteArray& id) {
    switch (program) {
    case WsjtxProgram::WsjtX:
        return QStringLiteral("WSJT-X");
    case WsjtxProgram::Jtdx:
        return QStringLiteral("JTDX");
    case WsjtxProgram::Unknown:
        break;
    }
    return QString::fromUtf8(id);
}
