// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/AdifStreamScanner.h"

#include <cctype>

namespace {

// Longer "tags" are text with a "<" in it, not tags.
constexpr qsizetype kLongestTag = 200;
// No value this program keeps is longer; a longer one is skipped, not kept.
constexpr qsizetype kLongestKeptValue = 64;

// Runs a byte-by-byte state machine over ADI text: Text looks for "<", Tag collects up to ">", and
// Value counts off the declared length. endTag() decides whether a value follows, and keepValue()
// returns to Text after its last byte. State, partial tag and remaining length live in members, so
// a tag or value may be split between two feed() calls.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

void AdifStreamScanner::feed(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::Text:
            if (c == '<') {
                m_state = State::Tag;
                m_tag.clear();
            } else if (!isBlank(c)) {
                m_facts.textAfterLastRecord = true;
            }
            break;
        case State::Tag:
            if (c == '>') {
                endTag();
            } else if (m_tag.size() >= kLongestTag) {
                // An overlong tag is given up and counts as stray text, which also bounds the
                // memory a lone "<" can take.
                m_state = State::Text;
                m_facts.textAfterLastRecord = true;
            } else {
                m_tag.append(char(std::tolower(static_cast<unsigned char>(c))));
            }
            break;
        case State::Value:
            keepValue(c);
            break;
        }
    }
}

void AdifStreamScanner::endTag() {
    // Set first, so each early return below goes on reading text; only a positive length switches
    // to Value.
    m_state = State::Text;
    const qsizetype colon = m_tag.indexOf(':');
    const QByteArray name = (colon < 0 ? m_tag : m_tag.left(colon)).trimmed();
    if (colon < 0) {
        if (name == "eoh") {
            m_facts.headerEnded = true;
            m_facts.textAfterLastRecord = false;
        } else if (name == "eor" && m_facts.headerEnded) {
            // Counts only after the header; an earlier "eor" falls through to the last branch as
            // stray text.
            ++m_facts.records;
            m_facts.textAfterLastRecord = false;
        } else if (name == "app_lotw_eof") {
            m_facts.lotwEof = true;
            m_facts.textAfterLastRecord = false;
        } else if (!m_facts.headerEnded && (name == "html" || name.startsWith("!doctype"))) {
            m_facts.looksLikeHtml = true;
        } else {
            m_facts.textAfterLastRecord = true;
        }
        return;
    }
    // <NAME:LENGTH> or <NAME:LENGTH:TYPE>: the value is the next LENGTH bytes.
    m_facts.textAfterLastRecord = true;
    // For "<CALL:5:S>" this leaves "5:S", which is cut at the second colon to "5".
    QByteArray lengthText = m_tag.mid(colon + 1);
    if (const qsizetype typeColon = lengthText.indexOf(':'); typeColon >= 0)
        lengthText.truncate(typeColon);
    bool ok = false;
    const long long length = lengthText.trimmed().toLongLong(&ok);
    // A zero length must not enter Value, since keepValue() consumes a byte before it checks the
    // count.
    if (!ok || length <= 0)
        return;
    m_state = State::Value;
    m_valueLeft = length;
    m_value.clear();
    // The two names are kept only from the header; other values are counted off without being
    // stored.
    const bool kept =
        !m_facts.headerEnded && (name == "app_lotw_numrec" || name == "app_lotw_lastqsl");
    m_valueName = kept ? name : QByteArray();
}

void AdifStreamScanner::keepValue(char c) {
    if (!m_valueName.isEmpty() && m_value.size() < kLongestKeptValue)
        m_value.append(c);
    // Counts every byte, stored or not: with length 3 the third byte brings it to 0 and ends the
    // value.
    if (--m_valueLeft > 0)
        return;
    m_state = State::Text;
    if (m_valueName == "app_lotw_numrec") {
        bool ok = false;
        const long long count = m_value.trimmed().toLongLong(&ok);
        // An unreadable or negative number leaves the fact as it was.
        if (ok && count >= 0)
            m_facts.lotwNumrec = count;
    } else if (m_valueName == "app_lotw_lastqsl") {
        m_facts.lotwLastQsl = QString::fromLatin1(m_value.trimmed());
    }
    m_valueName.clear();
}
