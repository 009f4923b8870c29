// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifErrorList.h"

#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <cerrno>

#include <cstring>

namespace {

// One MiB, 1,048,576 bytes. The file is opened unbuffered, so m_pending is the only gathering of
// entries there is, and a long run of them costs about one write per MiB.
constexpr size_t kFlushSize = size_t(1) << 20;

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Grows `out` for the longest case, one blank plus every byte of `text`, and writes through a
// pointer. Only a CR LF pair makes the result shorter: "A\r\nB" reserves 5 bytes and fills 4 with
// " a b".
void appendRecordText(std::string& out, std::string_view text) {
    const size_t start = out.size();
    out.resize(start + 1 + text.size());
    // Taken after the resize, which may move the string's memory.
    char* to = out.data() + start;
    *to++ = ' ';
    const char* from = text.data();
    const size_t size = text.size();
    if (std::memchr(from, '\n', size) == nullptr && std::memchr(from, '\r', size) == nullptr) {
        // One line, as most records are: a plain loop the compiler turns into vector code.
        for (size_t i = 0; i < size; ++i)
            to[i] = lowerAscii(from[i]);
        return;
    }
    for (size_t i = 0; i < size; ++i) {
        const char c = from[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < size && from[i + 1] == '\n')
                ++i; // CR LF is one line break
            *to++ = ' ';
        } else {
            *to++ = lowerAscii(c);
        }
    }
    // Drops the byte left over for each CR LF pair.
    out.resize(size_t(to - out.data()));
}

std::string header() {
    return toCp1250(QStringLiteral("Błędy związane z niewłaściwym numerem podmiotu DXCC lub jego "
                                   "brakiem,\r\na także niewłaściwą strefą CQZ:\r\n"));
}

} // namespace

std::string errorListRecordText(std::string_view recordText) {
    std::string text;
    appendRecordText(text, recordText);
    return text;
}

AdifErrorList::AdifErrorList(QString fileName) : m_file(std::move(fileName)) {}

AdifErrorList::~AdifErrorList() {
    if (!isOpen())
        return;
    // An exception that left a destructor would end the program.
    try {
        writePending();
    } catch (const QuorvelError&) {
        // Already failing: the first failure is the one reported.
    }
}

void AdifErrorList::open() {
    // Asked before opening, because opening for append creates a missing file.
    const bool exists = m_file.exists();
    // Cleared so that a value other than 0 afterwards comes from this open; with 0 left, Qt's own
    // text is the reason.
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw QuorvelError::cannotWrite(m_file.fileName(),
                                        errno != 0 ? systemReason(errno) : m_file.errorString());
    // Taken before the header is written, so -1 makes a later cut-back remove the new file, header
    // included.
    m_sizeBefore = exists ? m_file.size() : -1;
    m_pending.reserve(kFlushSize);
    if (!exists) {
        m_pending.append(header());
        writePending();
    }
}

// The 5 bytes are the blank from appendRecordText and the two CR LF pairs. An entry longer than
// kFlushSize on its own still goes in whole, and only then does the buffer grow.
void AdifErrorList::append(std::string_view prefix, std::string_view recordText) {
    // Written out before the buffer would have to grow: its size stays what open() made it.
    if (m_pending.size() + prefix.size() + recordText.size() + 5 > kFlushSize)
        writePending();
    m_pending.append(prefix);
    appendRecordText(m_pending, recordText);
    m_pending.append("\r\n\r\n");
    ++m_entryCount;
}

void AdifErrorList::close() {
    if (!isOpen())
        return;
    writePending();
    m_file.close();
}

void AdifErrorList::writePending() {
    if (m_pending.empty())
        return;
    const qint64 size = qint64(m_pending.size());
    errno = 0;
    const qint64 written = m_file.write(m_pending.data(), size);
    // Saved at once, since later calls may change errno.
    const int error = errno;
    // Emptied before the result is checked, so a failed block is not written a second time by the
    // destructor.
    m_pending.clear();
    if (written != size) {
        // Read before the cut-back, which closes the file and with that clears its error text.
        const QString reason = error != 0 ? systemReason(error) : m_file.errorString();
        truncateToSizeBefore();
        throw QuorvelError::cannotWrite(m_file.fileName(), reason);
    }
}

void AdifErrorList::truncateToSizeBefore() {
    // Closing also makes isOpen() false, so the destructor has nothing to do after a failure.
    m_file.close();
    takeBackErrorListEntries(m_file.fileName(), m_sizeBefore);
}

void takeBackErrorListEntries(const QString& fileName, qint64 sizeBefore) {
    if (sizeBefore < 0)
        (void)QFile::remove(fileName);
    else
        (void)QFile::resize(fileName, sizeBefore);
}
