// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Reads a device block by block on a thread of its own, a few blocks ahead of its user, so
// that the system's copying of a file and the user's work on it overlap. The user gets the
// blocks in order, each exactly as one read of the device gave it. The device must not be
// touched by anyone else while a ReadAhead exists.
class ReadAhead {
public:
    static constexpr size_t kBlocksAhead = 3;

    ReadAhead(QIODevice& device, size_t blockSize);
    ~ReadAhead(); // stops the reading and waits for it
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Copies the next block to `into` (room for blockSize bytes): its size, 0 at the end of
    // the device, -1 when the device failed to read (errorString() says why).
    qint64 read(char* into);
    QString errorString() const;

private:
    void readBlocks();

    QIODevice& m_device;
    const size_t m_blockSize;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<qint64> m_sizes;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_filled = 0; // blocks read so far
    size_t m_taken = 0;  // blocks handed on so far
    bool m_stopping = false;
    QString m_errorString;
    std::thread m_thread; // last: started when everything it uses is ready
};
