// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Wraps the fuzzer's bytes as the device a reader takes, without copying them.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))),
          m_buffer(&m_bytes) {
        m_buffer.open(QIODevice::ReadOnly);
    }

    QIODevice& device() { return m_buffer; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
};
