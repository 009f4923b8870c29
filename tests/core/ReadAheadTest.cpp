// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReadAhead.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A device that gives its bytes in reads of at most `piece` bytes and fails after `failAfter`
// of them (never when it is negative).
class PieceDevice : public QIODevice {
public:
    PieceDevice(std::string bytes, qint64 piece, int failAfter)
        : m_bytes(std::move(bytes)), m_piece(piece), m_failAfter(failAfter) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_failAfter >= 0 && m_reads++ == m_failAfter) {
            setErrorString(QStringLiteral("disk gone"));
            return -1;
        }
        const qint64 count = std::min({maxSize, m_piece, qint64(m_bytes.size()) - m_at});
        std::copy_n(m_bytes.data() + m_at, count, data);
        m_at += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::string m_bytes;
    qint64 m_piece;
    int m_failAfter;
    int m_reads = 0;
    qint64 m_at = 0;
};

std::string bytesOf(size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

// Reads every block: the blocks as the device gave them, then the read that ended it.
std::vector<qint64> readAll(ReadAhead& ahead, size_t blockSize, std::string& joined) {
    std::vector<qint64> sizes;
    std::vector<char> block(blockSize);
    for (;;) {
        const qint64 count = ahead.read(block.data());
        sizes.push_back(count);
        if (count <= 0)
            return sizes;
        joined.append(block.data(), size_t(count));
    }
}

TEST(ReadAhead, HandsOnTheBlocksInOrderAsTheDeviceGaveThem) {
    const std::string bytes = bytesOf(10'000);
    PieceDevice device(bytes, 700, -1);
    ReadAhead ahead(device, 1024);
    std::string joined;
    const std::vector<qint64> sizes = readAll(ahead, 1024, joined);
    EXPECT_EQ(joined, bytes);
    ASSERT_EQ(sizes.size(), 10000 / 700 + 2);
    EXPECT_EQ(sizes.front(), 700);
    EXPECT_EQ(sizes[sizes.size() - 2], 10000 % 700);
    EXPECT_EQ(sizes.back(), 0);
    std::vector<char> block(1024);
    EXPECT_EQ(ahead.read(block.data()), 0); // the end stays the end
}

TEST(ReadAhead, ReportsAFailedReadAfterTheBlocksBeforeIt) {
    PieceDevice device(bytesOf(10'000), 1000, 4);
    ReadAhead ahead(device, 1000);
    std::string joined;
    const std::vector<qint64> sizes = readAll(ahead, 1000, joined);
    EXPECT_EQ(joined, bytesOf(4000));
    EXPECT_EQ(sizes.back(), -1);
    EXPECT_EQ(ahead.errorString(), QStringLiteral("disk gone"));
}

// Whoever stops reading early (an import that fails half-way) must not wait for the file.
TEST(ReadAhead, StopsWhenLeftEarly) {
    QByteArray data(4 << 20, 'x');
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    {
        ReadAhead ahead(buffer, 4096);
        std::vector<char> block(4096);
        EXPECT_EQ(ahead.read(block.data()), 4096);
    }
    EXPECT_LT(buffer.pos(), qint64(4 << 20)); // it read a few blocks ahead, not the whole file
}

} // namespace
