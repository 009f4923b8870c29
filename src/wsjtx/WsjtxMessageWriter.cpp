// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxMessageWriter.h"

#include <QtEndian>
#include <bit>

namespace {

// Appends fields in QDataStream's byte layout (big-endian).
class FieldWriter {
public:
    // The header opens every datagram, so it is written here, before a caller can append a field:
    // magic number, schema, type and client id.
    FieldWriter(WsjtxType type, const QByteArray& id, quint32 schema) {
        u32(kWsjtxMagic).u32(schema).u32(quint32(type)).utf8(id);
    }

    FieldWriter& u8(quint8 value) {
        m_bytes.append(char(value));
        return *this;
    }
    FieldWriter& boolean(bool value) { return u8(value ? 1 : 0); }
    FieldWriter& u16(quint16 value) {
        char bytes[2];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }
    FieldWriter& u32(quint32 value) {
        char bytes[4];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, 4);
        return *this;
    }
    FieldWriter& i32(qint32 value) { return u32(quint32(value)); }
    FieldWriter& f64(double value) {
        char bytes[8];
        // The bits of the double go out as one 64-bit integer, which gives the eight big-endian
        // bytes of a QDataStream double.
        qToBigEndian(std::bit_cast<quint64>(value), bytes);
        m_bytes.append(bytes, 8);
        return *this;
    }
    FieldWriter& utf8(const QByteArray& text) {
        // A null text is the length 0xffffffff with no bytes after it, while an empty one has
        // length 0; the reader of the datagram can tell them apart.
        if (text.isNull())
            return u32(0xffffffffu);
        u32(quint32(text.size()));
        m_bytes.append(text);
        return *this;
    }
    // QColor: colour model (1 RGB, 0 invalid), then alpha, red, green, blue and padding, 16 bits
    // each; an 8-bit channel c is written as c * 0x101, as QColor keeps it.
    FieldWriter& color(std::optional<WsjtxColor> color) {
        // The invalid colour takes 11 bytes, one for the model and five times two, just as a valid
        // one does. A shorter form would shift the fields that follow.
        if (!color)
            return u8(0).u16(0xffff).u16(0).u16(0).u16(0).u16(0);
        // A channel of 0x80 becomes 0x8080 and 0xff becomes 0xffff, so the full 8-bit range fills
        // the 16-bit one. Alpha is fixed at opaque.
        return u8(1)
            .u16(0xffff)
            .u16(quint16(color->red * 0x101))
            .u16(quint16(color->green * 0x101))
            .u16(quint16(color->blue * 0x101))
            .u16(0);
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray writeWsjtxHeartbeat(const QByteArray& id, quint32 schema, quint32 maxSchema,
                               const QByteArray& version, const QByteArray& revision) {
    return FieldWriter(WsjtxType::Heartbeat, id, schema)
        .u32(maxSchema)
        .utf8(version)
        .utf8(revision)
        .bytes();
}

QByteArray writeWsjtxReply(const QByteArray& id, quint32 schema, const WsjtxDecodeFields& decode,
                           quint8 modifiers, WsjtxProgram program) {
    // The fields must keep this order, as nothing in the datagram names them. isNew and offAir
    // have no place in a Reply and are left out.
    FieldWriter writer(WsjtxType::Reply, id, schema);
    writer.u32(decode.timeMs)
        .i32(decode.snr)
        .f64(decode.deltaTimeS)
        .u32(decode.deltaFrequencyHz)
        .utf8(decode.mode)
        .utf8(decode.message);
    // An Unknown program gets the long form too; only a client known to be JTDX gets the short
    // one.
    if (program != WsjtxProgram::Jtdx)
        writer.boolean(decode.lowConfidence).u8(modifiers);
    return writer.bytes();
}

QByteArray writeWsjtxReplay(const QByteArray& id, quint32 schema) {
    return FieldWriter(WsjtxType::Replay, id, schema).bytes();
}

QByteArray writeWsjtxHighlight(const QByteArray& id, quint32 schema, const QByteArray& call,
                               std::optional<WsjtxColor> background,
                               std::optional<WsjtxColor> foreground, bool highlightLast) {
    return FieldWriter(WsjtxType::HighlightCallsign, id, schema)
        .utf8(call)
        .color(background)
        .color(foreground)
        .boolean(highlightLast)
        .bytes();
}
