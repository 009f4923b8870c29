// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifEncoding.h"

#include "core/Cp1250.h"
#include "countryfile/CallSign.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Whether 8 bytes from `bytes` are all ASCII.
bool asciiWord(const unsigned char* bytes) {
    std::uint64_t word;
    // The copy works at any alignment, and the mask is the same for each byte, so byte order does
    // not matter.
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// Bytes Windows-1250 leaves undefined.
bool undefinedInCp1250(unsigned char byte) {
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

} // namespace

// Only the first non-empty block is checked for a byte order mark. Once m_settled is set, later
// blocks are no longer scanned.
void AdifEncodingDetector::feed(const char* bytes, size_t size) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    if (m_atStart && size > 0) {
        m_atStart = false;
        if (size >= sizeof kBom && std::memcmp(data, kBom, sizeof kBom) == 0) {
            m_encoding = AdifTextEncoding::Utf8;
            m_settled = true;
        }
    }
    if (!m_settled)
        feedNonAscii(data, size);
}

// m_continuationBytes outlives the call, so a character split between blocks is still recognised:
// C3 ending one block leaves 1, and 98 opening the next brings it to 0. Utf8 stays provisional, as
// a later malformed byte turns it into Cp1250 for good.
void AdifEncodingDetector::feedNonAscii(const unsigned char* data, size_t size) {
    size_t i = 0;
    while (i < size) {
        // Words are skipped only between characters; a pending continuation byte must be checked
        // first.
        if (m_continuationBytes == 0) {
            while (i + 8 <= size && asciiWord(data + i))
                i += 8;
            if (i == size)
                break;
        }
        const unsigned char byte = data[i++];
        if (m_continuationBytes > 0) {
            if (!isContinuation(byte)) {
                m_encoding = AdifTextEncoding::Cp1250;
                m_settled = true;
                return;
            }
            --m_continuationBytes;
            continue;
        }
        if (byte < 0x80)
            continue;
        if (byte >= 0xC2 && byte <= 0xDF)
            m_continuationBytes = 1;
        else if (byte >= 0xE0 && byte <= 0xEF)
            m_continuationBytes = 2;
        else if (byte >= 0xF0 && byte <= 0xF4)
            m_continuationBytes = 3;
        else {
            m_encoding = AdifTextEncoding::Cp1250;
            m_settled = true;
            return;
        }
        m_encoding = AdifTextEncoding::Utf8;
    }
}

// Decides whether a declared length counts bytes or characters, and returns it in bytes. In the
// loop, extent becomes the byte size of the first `length` characters.
size_t utf8FieldLength(const char* data, size_t available, size_t length) {
    if (length >= available)
        return length;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    size_t extent = 0;
    size_t characters = 0;
    while (characters < length && extent < available) {
        ++extent;
        while (extent < available && isContinuation(bytes[extent]))
            ++extent;
        ++characters;
    }
    if (characters < length || extent == length)
        return length;
    // Cutting here would split a character, so the length counted characters: JOSÉ declared as 4
    // takes 5 bytes.
    if (isContinuation(bytes[length]))
        return extent;
    const auto endsWord = [&](size_t at) {
        return at >= available || bytes[at] == '<' || bytes[at] <= ' ';
    };
    // Characters win only if the byte count stops inside a word and the character count at its
    // end: ÉVA< declared as 3 gives 4, declared as 4 stays 4.
    return !endsWord(length) && endsWord(extent) ? extent : length;
}

std::string valueInCp1250(std::string_view value, AdifTextEncoding encoding) {
    if (encoding != AdifTextEncoding::Utf8)
        return std::string(value);
    return toCp1250(QString::fromUtf8(value.data(), qsizetype(value.size())));
}

LogCallSign logCallSign(std::string_view value, AdifTextEncoding encoding) {
    const bool ascii = std::all_of(value.begin(), value.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // These bytes are used as they stand, so only the undefined ones within the extracted call
    // make it unrepresentable.
    if (ascii || encoding != AdifTextEncoding::Utf8) {
        LogCallSign result{ExtractCallSign(value)};
        for (const char c : result.call)
            if (undefinedInCp1250(static_cast<unsigned char>(c)))
                result.representable = false;
        return result;
    }
    QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    // Windows-1250 has no slashed O, so it becomes a zero before conversion: SMØABC gives SM0ABC.
    text.replace(QChar(0x00D8), QLatin1Char('0')).replace(QChar(0x00F8), QLatin1Char('0'));
    const std::string bytes = toCp1250(text);
    // The round trip compares the whole text, so any character lost in conversion clears
    // representable.
    return {ExtractCallSign(bytes), toUnicode(bytes) == text};
}
