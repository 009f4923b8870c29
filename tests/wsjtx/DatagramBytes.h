// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string_view>

// Datagrams written byte by byte as the published message format describes them (big-endian
// integers, utf8 as a 32-bit length and the bytes, 0xffffffff for null), independent of the
// program's own writer.
class DatagramBytes {
public:
    // The other writers end here or in a raw append, and each returns the object, so a datagram is
    // written as one chain in field order.
    DatagramBytes& u8(uint8_t value) {
        m_bytes.append(char(value));
        return *this;
    }
    DatagramBytes& boolean(bool value) { return u8(value ? 1 : 0); }
    DatagramBytes& u16(uint16_t value) { return u8(uint8_t(value >> 8)).u8(uint8_t(value)); }
    // Shifts of 24, 16, 8 and 0 put the highest byte first, and the cast keeps the low eight bits
    // of each: 1200 is written as 00 00 04 B0.
    DatagramBytes& u32(uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            u8(uint8_t(value >> shift));
        return *this;
    }
    DatagramBytes& u64(uint64_t value) {
        for (int shift = 56; shift >= 0; shift -= 8)
            u8(uint8_t(value >> shift));
        return *this;
    }
    // memcpy takes the bit pattern of the double as it is; a cast to uint64_t would convert the
    // value and turn 0.2 into 0.
    DatagramBytes& f64(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return u64(bits);
    }
    // The length counts bytes, not characters. Empty text is written as length 0, which differs
    // from nullText().
    DatagramBytes& utf8(std::string_view text) {
        u32(uint32_t(text.size()));
        m_bytes.append(text.data(), qsizetype(text.size()));
        return *this;
    }
    DatagramBytes& nullText() { return u32(0xffffffffu); }
    // QDateTime in UTC: Julian day, milliseconds since midnight, time basis 1 (UTC).
    DatagramBytes& utcDateTime(int64_t julianDay, uint32_t ms) {
        return u64(uint64_t(julianDay)).u32(ms).u8(1);
    }
    // Magic, schema, type and id.
    DatagramBytes& header(uint32_t schema, uint32_t type, std::string_view id) {
        return u32(0xadbccbdau).u32(schema).u32(type).utf8(id);
    }

    // The reference lives only as long as the builder. The functions below return QByteArray by
    // value, so the bytes are copied before the temporary builder is gone.
    const QByteArray& bytes() const { return m_bytes; }
    // Lets a finished chain be passed directly where a QByteArray is expected.
    operator const QByteArray&() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The datagrams of a typical session, field by field.
namespace datagrams {

// The schema in the header and maxSchema are separate fields, so a test can vary one without the
// other.
inline QByteArray wsjtxHeartbeat(uint32_t schema, std::string_view id = "WSJT-X",
                                 uint32_t maxSchema = 3) {
    return DatagramBytes()
        .header(schema, 0, id)
        .u32(maxSchema)
        .utf8("2.6.1")
        .utf8("8bc2a9")
        .bytes();
}

// One text shorter than wsjtxHeartbeat(): a single text follows the maximum schema.
inline QByteArray jtdxHeartbeat(uint32_t schema, std::string_view id = "JTDX") {
    return DatagramBytes().header(schema, 0, id).u32(3).utf8("2.2.159").bytes();
}

// WSJT-X's full Status.
inline QByteArray wsjtxStatus(uint32_t schema, uint64_t dialHz, std::string_view id = "WSJT-X") {
    // Nothing in the bytes names a field. Position alone tells them apart, so leaving one out or
    // swapping two shifts the meaning of all that follows.
    return DatagramBytes()
        .header(schema, 1, id)
        .u64(dialHz)
        .utf8("FT8")
        .utf8("")
        .utf8("-15")
        .utf8("FT8")
        .boolean(false)
        .boolean(false)
        .boolean(true)
        .u32(1200)
        .u32(1500)
        .utf8("SP3XYZ")
        .utf8("JO82")
        .utf8("")
        .boolean(false)
        .utf8("")
        .boolean(false)
        .u8(0)
        .u32(0xffffffffu)
        .u32(15)
        .utf8("Default")
        .bytes();
}

// JTDX's Status ends after "Tx first".
inline QByteArray jtdxStatus(uint32_t schema, uint64_t dialHz, std::string_view id = "JTDX") {
    return DatagramBytes()
        .header(schema, 1, id)
        .u64(dialHz)
        .utf8("FT8")
        .utf8("")
        .utf8("-15")
        .utf8("FT8")
        .boolean(false)
        .boolean(false)
        .boolean(false)
        .u32(1000)
        .u32(1000)
        .utf8("SP3XYZ")
        .utf8("JO82")
        .utf8("")
        .boolean(false)
        .utf8("")
        .boolean(false)
        .boolean(true)
        .bytes();
}

// The default time of 45255000 ms is 12:34:15 after midnight: 43200 + 2040 + 15 seconds. The -12
// is sent as its 32-bit two's complement, FF FF FF F4.
inline QByteArray decode(uint32_t schema, std::string_view message, uint32_t offsetHz = 1523,
                         std::string_view id = "WSJT-X", std::string_view mode = "~",
                         uint32_t timeMs = 45255000) {
    return DatagramBytes()
        .header(schema, 2, id)
        .boolean(true)
        .u32(timeMs)
        .u32(uint32_t(-12))
        .f64(0.2)
        .u32(offsetHz)
        .utf8(mode)
        .utf8(message)
        .boolean(false)
        .boolean(false)
        .bytes();
}

} // namespace datagrams
