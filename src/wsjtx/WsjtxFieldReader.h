// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wsjtx/WsjtxMessages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Reads the fields of a datagram in the byte layout of Qt's QDataStream (big-endian; the
// types the link uses are written alike in Qt_5_2 and Qt_5_4). Read by hand rather than
// through QDataStream: a cut field must leave the fields before it, a length that runs past
// the datagram must not allocate, and a time-zone QDateTime must not reach the time-zone
// database. Every read returns nullopt once the datagram has no more room for it; from then
// on every read fails.
class WsjtxFieldReader {
public:
    explicit WsjtxFieldReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<quint8> u8();
    std::optional<bool> boolean();
    std::optional<quint32> u32();
    std::optional<qint32> i32();
    std::optional<quint64> u64();
    std::optional<qint64> i64();
    std::optional<double> f64();
    // utf8: a quint32 length and that many bytes; 0xffffffff is a null text.
    std::optional<QByteArray> utf8();
    std::optional<WsjtxDateTime> dateTime();

    bool atEnd() const { return m_failed || m_at == m_bytes.size(); }
    bool failed() const { return m_failed; }

private:
    std::optional<QByteArrayView> take(qsizetype size);

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_failed = false;
};
