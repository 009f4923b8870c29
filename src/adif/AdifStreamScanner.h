// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifEncoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What a service's answer turned out to hold, gathered while it streams in: the download never
// has to be held in memory or read twice.
struct AdifStreamFacts {
    bool looksLikeHtml = false;          // a tag <html> or <!DOCTYPE …> before any end of header
    bool headerEnded = false;            // <EOH> before any <EOR>: the file has a header
    long long records = 0;               // records as the reader returns them (with a field)
    bool lotwEof = false;                // LoTW's closing <APP_LoTW_EOF> seen
    std::optional<long long> lotwNumrec; // APP_LoTW_NUMREC of the header
    QString lotwLastQsl;                 // APP_LoTW_LASTQSL of the header, "YYYY-MM-DD HH:MM:SS"
    bool textAfterLastRecord = false;    // more than blanks after the last <EOR> (or the header)
};

// Reads ADI text block by block and keeps only the facts above, with the reader's own tag
// grammar and length rule (AdifReader): a field's value is skipped by its length, counted in
// characters where a UTF-8 file's lengths count characters, so a "<" inside a value is never
// taken for a tag and the check judges a file as the import will read it.
class AdifStreamScanner {
public:
    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& block) { feed(block.constData(), block.size()); }
    // The text has ended: what is still waiting for more (a tag cut short) is judged.
    void finish();
    const AdifStreamFacts& facts() const { return m_facts; }

private:
    // Reads what is buffered; `atEnd`: nothing more will come.
    void scan(bool atEnd);
    // Reads the tag at m_pending[at]; false when it needs more text.
    bool readTag(qsizetype& at, bool atEnd);
    void noLengthTag(const QByteArray& name);
    void endOfRecord();
    void skipValue(qsizetype& at);
    void keepValue(const char* data, qsizetype size);
    void valueEnded();

    QByteArray m_pending;      // text not read yet: a tag cut short, a value to measure
    long long m_valueLeft = 0; // bytes of the current value still to come
    QByteArray m_valueName;    // the header field whose value is kept, or empty
    QByteArray m_value;
    bool m_headerDone = false;    // an <EOH> or an <EOR> has been seen
    bool m_fieldInRecord = false; // the record being read has a field
    AdifEncodingDetector m_encoding;
    AdifStreamFacts m_facts;
};
