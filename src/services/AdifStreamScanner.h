// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What a service's answer turned out to hold, gathered while it streams in: the download never
// has to be held in memory or read twice.
struct AdifStreamFacts {
    bool looksLikeHtml = false;          // a tag <html> or <!DOCTYPE …> before any end of header
    bool headerEnded = false;            // <EOH> seen
    long long records = 0;               // <EOR> after the header
    bool lotwEof = false;                // LoTW's closing <APP_LoTW_EOF> seen
    std::optional<long long> lotwNumrec; // APP_LoTW_NUMREC of the header
    QString lotwLastQsl;                 // APP_LoTW_LASTQSL of the header, "YYYY-MM-DD HH:MM:SS"
    bool textAfterLastRecord = false;    // more than blanks after the last <EOR> (or the header)
};

// Reads ADI text block by block and keeps only the facts above. Field values are skipped by
// their length, so a "<" inside a value is never taken for a tag.
class AdifStreamScanner {
public:
    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& block) { feed(block.constData(), block.size()); }
    const AdifStreamFacts& facts() const { return m_facts; }

private:
    void endTag();
    void keepValue(char c);

    enum class State { Text, Tag, Value };
    State m_state = State::Text;
    QByteArray m_tag;          // the tag's text between < and >, lower case
    long long m_valueLeft = 0; // bytes of the current value still to come
    QByteArray m_valueName;    // the field whose value is kept, or empty
    QByteArray m_value;
    AdifStreamFacts m_facts;
};
