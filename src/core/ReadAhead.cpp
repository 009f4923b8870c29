// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReadAhead.h"

#include <cstring>

// Passes blocks from a reading thread to one user through a ring of kBlocksAhead buffers.
// readBlocks fills a slot and raises m_filled, read empties it and raises m_taken, and each wakes
// the other through m_changed. The mutex guards the counters, sizes, stop flag and error text, but
// not the block contents.
ReadAhead::ReadAhead(QIODevice& device, size_t blockSize)
    : m_device(device), m_blockSize(blockSize), m_sizes(kBlocksAhead) {
    for (size_t i = 0; i < kBlocksAhead; ++i)
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
    m_thread = std::thread([this] { readBlocks(); });
}

ReadAhead::~ReadAhead() {
    {
        // Set under the lock, or the thread could miss the wake-up between its test and its wait.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ReadAhead::readBlocks() {
    for (size_t index = 0;; ++index) {
        {
            std::unique_lock lock(m_mutex);
            // With nothing taken, blocks 0 to 2 are read and block 3 waits.
            m_changed.wait(lock, [&] { return m_stopping || index - m_taken < kBlocksAhead; });
            if (m_stopping)
                return;
        }
        // The block is this thread's alone until it is counted as filled.
        const size_t slot = index % kBlocksAhead;
        const qint64 count = m_device.read(m_blocks[slot].get(), qint64(m_blockSize));
        {
            const std::lock_guard lock(m_mutex);
            m_sizes[slot] = count;
            if (count < 0)
                m_errorString = m_device.errorString();
            ++m_filled;
        }
        m_changed.notify_all();
        if (count <= 0)
            return;
    }
}

qint64 ReadAhead::read(char* into) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_taken < m_filled; });
    const size_t slot = m_taken % kBlocksAhead;
    const qint64 count = m_sizes[slot];
    if (count <= 0)
        return count; // the end stays the end
    // The slot is not refilled until m_taken rises, so the copy needs no lock.
    lock.unlock();
    std::memcpy(into, m_blocks[slot].get(), size_t(count));
    lock.lock();
    ++m_taken;
    lock.unlock();
    m_changed.notify_all();
    return count;
}

QString ReadAhead::errorString() const {
    const std::lock_guard lock(m_mutex);
    return m_errorString;
}
