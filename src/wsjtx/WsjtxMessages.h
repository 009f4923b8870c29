// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <variant>

// The datagrams WSJT-X and JTDX exchange with a listening program, field by field as their
// published message format lists them. Texts are kept as the bytes received (UTF-8; a null
// text differs from an empty one) so that a Reply can copy a decode exactly.

inline constexpr quint32 kWsjtxMagic = 0xadbccbda;
// Schema 2 is written with Qt_5_2 streams, 3 with Qt_5_4; 1 (Qt_5_0) is broken and not read.
inline constexpr quint32 kWsjtxMinSchema = 2;
inline constexpr quint32 kWsjtxMaxSchema = 3;
// No message of the link comes near this; a larger datagram is no datagram of theirs.
inline constexpr qsizetype kWsjtxMaxDatagramSize = 32 * 1024;

enum class WsjtxType : quint32 {
    Heartbeat = 0,
    Status = 1,
    Decode = 2,
    Clear = 3,
    Reply = 4,
    QsoLogged = 5,
    Close = 6,
    Replay = 7,
    LoggedAdif = 12,
    HighlightCallsign = 13,
};

struct WsjtxHeartbeat {
    quint32 maxSchema = 2; // schema 2 when the field is missing, as the format says
    QByteArray version;
    std::optional<QByteArray> revision; // JTDX sends none
};

// Fields after the dial frequency may be missing: JTDX ends after "Tx first", older
// programs earlier still.
struct WsjtxStatus {
    quint64 dialFrequencyHz = 0;
    QByteArray mode;
    QByteArray dxCall;
    QByteArray report;
    QByteArray txMode;
    bool txEnabled = false;
    bool transmitting = false;
    bool decoding = false;
    quint32 rxDf = 0;
    quint32 txDf = 0;
    QByteArray deCall;
    QByteArray deGrid;
    QByteArray dxGrid;
    bool txWatchdog = false;
    QByteArray subMode;
    bool fastMode = false;
    quint8 specialOperationMode = 0; // JTDX: its "Tx first" flag in the same byte
    quint32 frequencyTolerance = 0;
    quint32 trPeriod = 0;
    QByteArray configurationName;
};

// A Decode as received; a Reply sends these fields back unchanged.
struct WsjtxDecodeFields {
    bool isNew = true;
    quint32 timeMs = 0; // milliseconds since midnight UTC; 0xffffffff: no time
    qint32 snr = 0;
    double deltaTimeS = 0;
    quint32 deltaFrequencyHz = 0;
    QByteArray mode;
    QByteArray message;
    bool lowConfidence = false;
    bool offAir = false;

    bool operator==(const WsjtxDecodeFields&) const = default;
};

// A QDateTime as the format writes it: Julian day, milliseconds, time basis (and offset).
struct WsjtxDateTime {
    qint64 julianDay = 0;
    quint32 timeMs = 0;
    quint8 timeBasis = 1; // 0 local, 1 UTC, 2 offset from UTC, 3 time zone
    qint32 offsetS = 0;
};

struct WsjtxQsoLogged {
    WsjtxDateTime timeOff;
    QByteArray dxCall;
    QByteArray dxGrid;
    quint64 txFrequencyHz = 0;
    QByteArray mode;
    QByteArray reportSent;
    QByteArray reportReceived;
    QByteArray txPower;
    QByteArray comments;
    QByteArray name;
    std::optional<WsjtxDateTime> timeOn;
    QByteArray operatorCall;
    QByteArray myCall;
    QByteArray myGrid;
    QByteArray exchangeSent;     // WSJT-X only
    QByteArray exchangeReceived; // WSJT-X only
};

struct WsjtxClear {
    std::optional<quint8> window; // only in a Clear sent to the program
};
struct WsjtxClose {};
struct WsjtxLoggedAdif {
    QByteArray adif;
};

using WsjtxPayload = std::variant<WsjtxHeartbeat, WsjtxStatus, WsjtxDecodeFields, WsjtxClear,
                                  WsjtxQsoLogged, WsjtxClose, WsjtxLoggedAdif>;

// One datagram read: the header and the message of its type.
struct WsjtxMessage {
    quint32 schema = 0;
    WsjtxType type = WsjtxType::Heartbeat;
    QByteArray id; // the client's unique key ("WSJT-X", "JTDX", "WSJT-X - IC7300")
    WsjtxPayload payload;
    int fieldsRead = 0; // fields of the message after the id, for those that may stop early
};

// Why a datagram was passed over.
enum class WsjtxDrop {
    Garbage,     // not the magic number, or a schema this link does not read
    Cut,         // ends before the fields a message of its type needs
    Oversized,   // larger than any datagram of the link
    UnknownType, // a type this program does not take (or one it only sends)
};
