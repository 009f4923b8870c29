// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsjtx/WsjtxFieldReader.h"

#include <QtEndian>
#include <bit>

// Walks a datagram from front to back: the typed reads get their bytes through one bounds check
// here, which moves the position on success and sets a lasting failure otherwise. The signed,
// floating-point and boolean reads reinterpret the unsigned ones, and the text and date reads are
// built from several of them.
std::optional<QByteArrayView> WsjtxFieldReader::take(qsizetype size) {
    // Compared with the bytes left rather than by adding to the position, which a huge length
    // could overflow: with 2 bytes left, a read of 4 fails and consumes nothing.
    if (m_failed || size > m_bytes.size() - m_at) {
        m_failed = true;
        return std::nullopt;
    }
    const QByteArrayView taken = m_bytes.sliced(m_at, size);
    m_at += size;
    return taken;
}

std::optional<quint8> WsjtxFieldReader::u8() {
    const auto bytes = take(1);
    if (!bytes)
        return std::nullopt;
    return quint8(bytes->at(0));
}

std::optional<bool> WsjtxFieldReader::boolean() {
    const auto value = u8();
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<quint32> WsjtxFieldReader::u32() {
    const auto bytes = take(4);
    if (!bytes)
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes->data());
}

std::optional<qint32> WsjtxFieldReader::i32() {
    const auto value = u32();
    if (!value)
        return std::nullopt;
    // The same bits read as two's complement: 0xfffffff6 becomes -10.
    return qint32(*value);
}

std::optional<quint64> WsjtxFieldReader::u64() {
    const auto bytes = take(8);
    if (!bytes)
        return std::nullopt;
    return qFromBigEndian<quint64>(bytes->data());
}

std::optional<qint64> WsjtxFieldReader::i64() {
    const auto value = u64();
    if (!value)
        return std::nullopt;
    return qint64(*value);
}

std::optional<double> WsjtxFieldReader::f64() {
    const auto value = u64();
    if (!value)
        return std::nullopt;
    return std::bit_cast<double>(*value);
}

std::optional<QByteArray> WsjtxFieldReader::utf8() {
    const auto length = u32();
    if (!length)
        return std::nullopt;
    // Tested before taking bytes, or the null marker would be read as a length of 4294967295 and
    // fail.
    if (*length == 0xffffffffu)
        return QByteArray();
    const auto bytes = take(qsizetype(*length));
    if (!bytes)
        return std::nullopt;
    // Non-null even when empty: an empty text is not a null one.
    return bytes->isEmpty() ? QByteArray("") : bytes->toByteArray();
}

std::optional<WsjtxDateTime> WsjtxFieldReader::dateTime() {
    WsjtxDateTime value;
    const auto day = i64();
    const auto time = u32();
    const auto basis = u8();
    if (!day || !time || !basis)
        return std::nullopt;
    value.julianDay = *day;
    value.timeMs = *time;
    value.timeBasis = *basis;
    // Only basis 2 is followed by an offset; skipping it would shift the fields behind it by four
    // bytes.
    if (value.timeBasis == 2) {
        const auto offset = i32();
        if (!offset)
            return std::nullopt;
        value.offsetS = *offset;
    } else if (value.timeBasis == 3) {
        // The format avoids time zones; their serialisation is not read.
        m_failed = true;
        return std::nullopt;
    }
    return value;
}
