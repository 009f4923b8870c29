// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifStreamScanner.h"

#include "adif/AdifTag.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace adif_tag;

// No value this program keeps is longer; a longer one is skipped, not kept.
constexpr qsizetype kLongestKeptValue = 64;
// In a UTF-8 file a length may count characters: a value is measured, as the reader measures
// it, once four bytes a character and the byte after have come (or the text ended). Longer
// values are not waited for: they are taken in bytes.
constexpr size_t kLongestMeasuredValue = size_t(1) << 20;

bool holdsText(const char* data, qsizetype size) {
    return std::any_of(data, data + size, [](char c) { return !isWhiteSpace(c); });
}

} // namespace

void AdifStreamScanner::feed(const char* data, qsizetype size) {
    m_encoding.feed(data, size_t(size));
    // The bulk of a download is values: skipped where they lie, never copied.
    qsizetype at = 0;
    if (m_valueLeft > 0 && m_pending.isEmpty()) {
        at = qsizetype(std::min<long long>(m_valueLeft, size));
        keepValue(data, at);
        m_valueLeft -= at;
        if (m_valueLeft == 0)
            valueEnded();
    }
    m_pending.append(data + at, size - at);
    scan(false);
}

void AdifStreamScanner::finish() {
    scan(true);
    if (holdsText(m_pending.constData(), m_pending.size()))
        m_facts.textAfterLastRecord = true;
    m_pending.clear();
}

void AdifStreamScanner::scan(bool atEnd) {
    qsizetype at = 0;
    while (at < m_pending.size()) {
        if (m_valueLeft > 0) {
            skipValue(at);
            continue;
        }
        const char* data = m_pending.constData();
        const auto* open =
            static_cast<const char*>(std::memchr(data + at, '<', size_t(m_pending.size() - at)));
        const qsizetype tagAt = open != nullptr ? open - data : m_pending.size();
        if (holdsText(data + at, tagAt - at))
            m_facts.textAfterLastRecord = true;
        at = tagAt;
        if (at == m_pending.size() || !readTag(at, atEnd))
            break;
    }
    m_pending.remove(0, at);
}

void AdifStreamScanner::skipValue(qsizetype& at) {
    const qsizetype take = qsizetype(std::min<long long>(m_valueLeft, m_pending.size() - at));
    keepValue(m_pending.constData() + at, take);
    at += take;
    m_valueLeft -= take;
    if (m_valueLeft == 0)
        valueEnded();
}

bool AdifStreamScanner::readTag(qsizetype& at, bool atEnd) {
    const char* open = m_pending.constData() + at;
    const size_t available = size_t(m_pending.size() - at);
    Tag tag = parseTag(open, available);
    if (tag.kind == TagKind::Incomplete) {
        if (!atEnd)
            return false;
        tag.kind = TagKind::Invalid;
    }
    const QByteArray name = QByteArray(open + 1, qsizetype(tag.nameLength)).toLower();
    switch (tag.kind) {
    case TagKind::Incomplete:
    case TagKind::Invalid:
        // A "<" that opens no tag is text, as the reader passes it over.
        m_facts.textAfterLastRecord = true;
        ++at;
        return true;
    case TagKind::NoLength:
        noLengthTag(name);
        at += qsizetype(tag.size);
        return true;
    case TagKind::EndOfHeader:
        if (!m_headerDone) {
            m_headerDone = true;
            m_facts.headerEnded = true;
            m_fieldInRecord = false;
            m_facts.textAfterLastRecord = false;
        }
        at += qsizetype(tag.size);
        return true;
    case TagKind::EndOfRecord:
        endOfRecord();
        at += qsizetype(tag.size);
        return true;
    case TagKind::Field:
        break;
    }
    size_t length = tag.dataLength;
    if (length > 0 && length <= kLongestMeasuredValue) {
        // Waited for in any encoding: that the file is UTF-8 may first show in this value.
        const size_t after = available - tag.size;
        if (!atEnd && after < 4 * length + 1)
            return false;
        if (m_encoding.encoding() == AdifTextEncoding::Utf8)
            length = utf8FieldLength(open + tag.size, after, length);
    }
    m_fieldInRecord = true;
    m_facts.textAfterLastRecord = true;
    const bool kept = !m_headerDone && (name == "app_lotw_numrec" || name == "app_lotw_lastqsl");
    m_valueName = kept ? name : QByteArray();
    m_value.clear();
    at += qsizetype(tag.size);
    m_valueLeft = static_cast<long long>(length);
    if (m_valueLeft == 0)
        valueEnded();
    return true;
}

void AdifStreamScanner::noLengthTag(const QByteArray& name) {
    if (name == "app_lotw_eof") {
        m_facts.lotwEof = true;
        m_facts.textAfterLastRecord = false;
    } else if (!m_headerDone &&
               (name == "html" || name.startsWith("html ") || name.startsWith("!doctype"))) {
        m_facts.looksLikeHtml = true;
    } else {
        m_facts.textAfterLastRecord = true;
    }
}

// As the reader: an <EOR> ends a record wherever it stands, and a record is one with a field.
void AdifStreamScanner::endOfRecord() {
    m_headerDone = true;
    if (m_fieldInRecord)
        ++m_facts.records;
    m_fieldInRecord = false;
    m_facts.textAfterLastRecord = false;
}

void AdifStreamScanner::keepValue(const char* data, qsizetype size) {
    if (!m_valueName.isEmpty() && m_value.size() < kLongestKeptValue)
        m_value.append(data, std::min(size, kLongestKeptValue - m_value.size()));
}

void AdifStreamScanner::valueEnded() {
    if (m_valueName == "app_lotw_numrec") {
        bool ok = false;
        const long long count = m_value.trimmed().toLongLong(&ok);
        if (ok && count >= 0)
            m_facts.lotwNumrec = count;
    } else if (m_valueName == "app_lotw_lastqsl") {
        m_facts.lotwLastQsl = QString::fromLatin1(m_value.trimmed());
    }
    m_valueName.clear();
}
