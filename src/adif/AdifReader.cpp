// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifReader.h"

#include "adif/AdifTag.h"

#include "core/QuorvelError.h"

#include <QFileDevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace {

using namespace adif_tag;

// The next "<" at or after `from`. A value is mostly followed by a blank or a line end and
// the next tag, so a few bytes are looked at before memchr is called.
const char* findTagOpening(const char* from, const char* end) {
    const char* near = std::min(end, from + 4);
    for (const char* p = from; p < near; ++p)
        if (*p == '<')
            return p;
    return near == end ? nullptr
                       : static_cast<const char*>(std::memchr(near, '<', size_t(end - near)));
}

// The field whose tag starts at `open` and whose data follows it whole.
AdifField fieldAt(const char* open, const Tag& tag) {
    return {{open + 1, tag.nameLength}, {open + tag.size, tag.dataLength}};
}

// Most tags of a file are fields lying wholly in the buffer, after a blank or a line end. They
// are taken here in a loop of their own, whose position stays in a register (the reader's
// loop must reread its position after every field it stores). Returns where it stopped: at
// the first tag that is not such a field, read into `stoppedAt`, or after the last field taken
// (`stoppedAt` then Incomplete), too near the end of the buffered text to read on.
const char* takePlainFields(const char* next, const char* end, std::vector<AdifField>& fields,
                            size_t maxFields, Tag& stoppedAt) {
    stoppedAt.kind = TagKind::Incomplete;
    for (size_t room = maxFields - fields.size();; --room) {
        const char* open = findTagOpening(next, end);
        // So far from the end that the tag cannot be cut short by it.
        if (open == nullptr || size_t(end - open) < kMaxTagLength)
            return next;
        const Tag tag = parseTag(open, size_t(end - open));
        if (tag.kind != TagKind::Field || size_t(end - open) - tag.size < tag.dataLength ||
            room == 0) {
            stoppedAt = tag;
            return open;
        }
        fields.push_back(fieldAt(open, tag));
        next = open + tag.size + tag.dataLength;
    }
}

QString deviceName(const QIODevice& device) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return {};
}

} // namespace

const AdifField* AdifRecord::find(std::string_view upperName) const {
    for (const AdifField& field : fields)
        if (isAdifName(field.name, upperName))
            return &field;
    return nullptr;
}

AdifReader::AdifReader(QIODevice& device, qint64 blockSize, qint64 maxRecordBytes)
    : m_device(device), m_blockSize(size_t(std::max<qint64>(blockSize, 1))),
      m_bufferLimit(size_t(std::max<qint64>(maxRecordBytes, 1)) + m_blockSize),
      m_buffer(std::min(2 * m_blockSize, m_bufferLimit)) {
    // With one processor a second thread would only take turns with the scanning.
    if (blockSize >= kReadAheadBlockSize && std::thread::hardware_concurrency() > 1)
        m_readAhead = std::make_unique<ReadAhead>(device, m_blockSize);
}

AdifReader::Fill AdifReader::fill() {
    if (m_atEnd)
        return Fill::End;
    if (m_buffer.size - m_end < m_blockSize && m_begin > 0) {
        const char* recordStart = m_buffer.data() + m_begin;
        std::memmove(m_buffer.data(), recordStart, m_end - m_begin);
        rebaseFields(recordStart, m_buffer.data());
        m_pos -= m_begin;
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_buffer.size - m_end < m_blockSize) {
        if (m_end + m_blockSize > m_bufferLimit)
            return Fill::Full;
        Buffer larger(std::min(std::max(2 * m_buffer.size, m_end + m_blockSize), m_bufferLimit));
        std::memcpy(larger.data(), m_buffer.data(), m_end);
        rebaseFields(m_buffer.data(), larger.data());
        std::swap(m_buffer, larger);
    }
    char* const free = m_buffer.data() + m_end;
    const qint64 count =
        m_readAhead ? m_readAhead->read(free) : m_device.read(free, qint64(m_blockSize));
    if (count < 0)
        throw QuorvelError::cannotRead(deviceName(m_device), m_readAhead
                                                                 ? m_readAhead->errorString()
                                                                 : m_device.errorString());
    if (count == 0) {
        m_atEnd = true;
        return Fill::End;
    }
    m_encoding.feed(m_buffer.data() + m_end, size_t(count));
    m_end += size_t(count);
    m_bytesRead += count;
    return Fill::Read;
}

void AdifReader::rebaseFields(const char* from, char* to) {
    const auto moved = [&](std::string_view text) {
        return std::string_view(to + (text.data() - from), text.size());
    };
    for (AdifField& field : m_fields)
        field = {moved(field.name), moved(field.value)};
}

void AdifReader::dropBeforePosition() {
    if (!m_fields.empty())
        m_oversized = true;
    m_fields.clear();
    m_begin = m_pos;
}

// A field whose data runs past the buffered bytes, or one too many for a record.
void AdifReader::takeLongField(size_t tagSize, size_t nameLength, size_t dataLength) {
    const size_t name = m_pos + 1 - m_begin;
    const size_t value = m_pos + tagSize - m_begin;
    Fill filled = Fill::Read;
    while (m_end - m_begin - value < dataLength && filled == Fill::Read)
        filled = fill();
    size_t length = std::min(dataLength, m_end - m_begin - value);
    m_pos = m_begin + value + length;
    if (filled == Fill::Full || m_fields.size() == kMaxFields) {
        dropBeforePosition();
        m_oversized = true;
    }
    if (!m_oversized) {
        const char* record = m_buffer.data() + m_begin;
        m_fields.push_back({{record + name, nameLength}, {record + value, length}});
        return;
    }
    // What the buffer could not take of the data is passed over without being kept.
    while (length < dataLength && fill() != Fill::End) {
        const size_t passed = std::min(dataLength - length, m_end - m_pos);
        length += passed;
        m_pos += passed;
        m_begin = m_pos;
    }
}

void AdifReader::publish(AdifRecord& record, size_t end) {
    size_t first = m_begin;
    while (first < end && isWhiteSpace(m_buffer.data()[first]))
        ++first;
    size_t last = end;
    while (last > first && isWhiteSpace(m_buffer.data()[last - 1]))
        --last;
    record.text = {m_buffer.data() + first, last - first};
    record.encoding = m_encoding.encoding();
    record.fields.swap(m_fields); // m_fields is cleared before the next record is read
}

bool AdifReader::next(AdifRecord& record) {
    if (m_emitted) {
        m_begin = m_pos;
        m_fields.clear();
        m_emitted = false;
    }
    for (;;) {
        Tag tag{TagKind::Incomplete}; // not read yet
        const char* open = nullptr;
        // In UTF-8 a length may count characters: such fields take the general way.
        if (!m_oversized && m_encoding.encoding() != AdifTextEncoding::Utf8) {
            const size_t before = m_fields.size();
            const char* const stop = takePlainFields(
                m_buffer.data() + m_pos, m_buffer.data() + m_end, m_fields, kMaxFields, tag);
            m_foundField = m_foundField || m_fields.size() != before;
            m_pos = size_t(stop - m_buffer.data());
            if (tag.kind != TagKind::Incomplete)
                open = stop;
        }
        if (open == nullptr)
            open = findTagOpening(m_buffer.data() + m_pos, m_buffer.data() + m_end);
        if (open == nullptr) {
            m_pos = m_end;
            const Fill filled = fill();
            if (filled == Fill::Full)
                dropBeforePosition();
            if (filled != Fill::End)
                continue;
            if (m_oversized) {
                ++m_oversizedRecords;
                m_oversized = false;
            } else if (!m_fields.empty()) {
                publish(record, m_end);
                m_emitted = true;
                return true;
            }
            return false;
        }
        if (tag.kind == TagKind::Incomplete) {
            m_pos = size_t(open - m_buffer.data());
            tag = parseTag(open, m_end - m_pos);
        }
        if (tag.kind == TagKind::Incomplete) {
            const Fill filled = fill();
            if (filled == Fill::Full)
                dropBeforePosition(); // keeps the tag's first bytes, from m_pos on
            if (filled != Fill::End)
                continue;
            tag.kind = TagKind::Invalid;
        }
        switch (tag.kind) {
        case TagKind::Incomplete:
        case TagKind::Invalid:
            ++m_pos;
            break;
        case TagKind::NoLength:
            m_pos += tag.size;
            break;
        case TagKind::EndOfHeader:
            if (!m_headerDone)
                m_header.assign(m_buffer.data() + m_begin,
                                std::min(m_pos - m_begin, kMaxHeaderKept));
            m_pos += tag.size;
            if (!m_headerDone) {
                m_headerDone = true;
                m_begin = m_pos;
                m_fields.clear();
                m_oversized = false;
            }
            break;
        case TagKind::EndOfRecord:
            m_pos += tag.size;
            m_headerDone = true;
            if (m_oversized) {
                ++m_oversizedRecords;
                m_oversized = false;
            } else if (!m_fields.empty()) {
                publish(record, m_pos);
                m_emitted = true;
                return true;
            }
            m_fields.clear();
            m_begin = m_pos;
            break;
        case TagKind::Field:
            m_foundField = true;
            if (m_encoding.encoding() == AdifTextEncoding::Utf8)
                tag.dataLength = utf8FieldLength(m_buffer.data() + m_pos + tag.size,
                                                 m_end - m_pos - tag.size, tag.dataLength);
            if (m_end - m_pos - tag.size >= tag.dataLength && !m_oversized &&
                m_fields.size() < kMaxFields) {
                m_fields.push_back(fieldAt(m_buffer.data() + m_pos, tag));
                m_pos += tag.size + tag.dataLength;
            } else {
                takeLongField(tag.size, tag.nameLength, tag.dataLength);
            }
            break;
        }
    }
}
