// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifEncoding.h"
#include "core/ReadAhead.h"

#include <QIODevice>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One data field of an ADI record: <NAME:LEN> or <NAME:LEN:TYPE> and the LEN bytes after it.
struct AdifField {
    std::string_view name;  // as written in the file
    std::string_view value; // exactly LEN bytes, fewer only where the file ends first
};

struct AdifRecord {
    // The raw bytes from after the previous <EOR> (or the header) through this record's
    // <EOR>, surrounding white space removed.
    std::string_view text;
    std::vector<AdifField> fields; // in file order
    // How the file's text is encoded, as far as the reader has seen it when the record ends.
    AdifTextEncoding encoding = AdifTextEncoding::Ascii;

    // The first field named `upperName` (written in capitals) in any mix of case, or null.
    const AdifField* find(std::string_view upperName) const;
};

// Whether `name` is `upperName` (written in capitals) in any mix of case.
constexpr bool isAdifName(std::string_view name, std::string_view upperName) {
    if (name.size() != upperName.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char u = upperName[i];
        if (c != u && (u < 'A' || u > 'Z' || c != char(u - 'A' + 'a')))
            return false;
    }
    return true;
}

// Streams an ADI file record by record, reading the device in blocks: only the record being
// read is held in memory, never the whole file.
//
// The grammar: a field is <NAME:LEN> or <NAME:LEN:TYPE> followed by exactly LEN bytes of data;
// <EOH> and <EOR> are recognised wherever they stand. If an <EOH> comes before the first
// <EOR>, everything up to it is the header; otherwise there is no header. Text after the last
// <EOR> that holds a field is a last record. Text between fields, a "<" that opens no valid
// tag and tags without a length are passed over.
//
// Memory stays bounded whatever the file holds: a record that grows beyond `maxRecordBytes`
// or kMaxFields fields (a file that is no ADIF file, a length that runs to the end of the
// file) is passed over whole and counted, and text without any field before a record is
// dropped once it reaches that size.
class AdifReader {
public:
    static constexpr qint64 kBlockSize = qint64(1) << 20;
    static constexpr qint64 kMaxRecordBytes = qint64(4) << 20;
    static constexpr size_t kMaxFields = 1024; // a real record has a few dozen
    // Smaller blocks are read where the scanning needs them.
    static constexpr qint64 kReadAheadBlockSize = qint64(64) << 10;
    // Of a header, this much is kept: enough for what a header says of the file.
    static constexpr size_t kMaxHeaderKept = size_t(64) << 10;

    // `device` is open for reading; it stays owned by the caller.
    explicit AdifReader(QIODevice& device, qint64 blockSize = kBlockSize,
                        qint64 maxRecordBytes = kMaxRecordBytes);

    // The next record, valid until the next call; false at the end of the file.
    // A device that fails to read throws QuorvelError.
    [[nodiscard]] bool next(AdifRecord& record);

    qint64 bytesRead() const { return m_bytesRead; }
    // Whether any field was found so far, in the header or in a record.
    bool foundField() const { return m_foundField; }
    // The header's text before its <EOH> (its first kMaxHeaderKept bytes), once the first
    // record has been returned; empty when the file has no header.
    std::string_view header() const { return m_header; }
    AdifTextEncoding encoding() const { return m_encoding.encoding(); }
    // Records passed over for being longer than the limit.
    qint64 oversizedRecords() const { return m_oversizedRecords; }

private:
    enum class Fill { Read, End, Full };

    // Reads one more block behind the buffered data; Full when that would take the record
    // being read past the limit.
    Fill fill();
    // Lets go of the buffered bytes before the scanning position: the record being read, if
    // it has fields, can no longer be returned.
    void dropBeforePosition();
    // Points the fields of the record being read, whose bytes moved from `from` to `to`, at
    // their new place.
    void rebaseFields(const char* from, char* to);
    void takeLongField(size_t tagSize, size_t nameLength, size_t dataLength);
    void publish(AdifRecord& record, size_t end);

    QIODevice& m_device;
    size_t m_blockSize;
    // Blocks of a file's usual size are read on a thread of their own, ahead of the scanning.
    std::unique_ptr<ReadAhead> m_readAhead;
    size_t m_bufferLimit; // the largest the buffer may grow: a whole record and one block
    // Not set to zero first: every byte is read into before it is looked at, and a small file
    // then touches only the memory it needs.
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        explicit Buffer(size_t size)
            : bytes(std::make_unique_for_overwrite<char[]>(size)), size(size) {}
        char* data() const { return bytes.get(); }
    };
    Buffer m_buffer;
    size_t m_begin = 0; // first byte of the record being read
    size_t m_pos = 0;   // scanning position
    size_t m_end = 0;   // end of the buffered data
    qint64 m_bytesRead = 0;
    qint64 m_oversizedRecords = 0;
    bool m_atEnd = false;
    bool m_headerDone = false; // an <EOH> or an <EOR> has been seen
    bool m_emitted = false;    // the last call returned the record ending at m_pos
    bool m_oversized = false;  // the record being read has been dropped
    bool m_foundField = false;
    // The fields of the record being read, pointing into the buffer; handed to the caller's
    // record by swapping, so no field is copied and no memory is allocated per record.
    std::vector<AdifField> m_fields;
    AdifEncodingDetector m_encoding;
    std::string m_header;
};
