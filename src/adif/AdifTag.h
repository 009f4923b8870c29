// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifReader.h"

#include <algorithm>
#include <array>
#include <cstddef>

// One tag of ADI text, as the reader and the download's completeness check both read it.
namespace adif_tag {

// Longer than any real tag: a "<" without a closing ">" this far on opens no tag, so a stray
// "<" never makes the reader wait for more data.
inline constexpr size_t kMaxTagLength = 256;
// Lengths beyond this are cut to it; the data then simply ends with the file.
inline constexpr size_t kMaxDataLength = size_t(1) << 62;

enum class TagKind { Incomplete, Invalid, NoLength, Field, EndOfHeader, EndOfRecord };

struct Tag {
    TagKind kind = TagKind::Invalid;
    size_t size = 0; // bytes from "<" through ">"
    size_t nameLength = 0;
    size_t dataLength = 0;
};

inline bool isWhiteSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

inline constexpr std::array<bool, 256> kNameEnds = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {'<', '>', ':'})
        ends[c] = true;
    return ends;
}();

// Reads the tag starting at text[0] == '<'. Incomplete: the text ends before the tag does.
// Byte by byte on purpose: the processor foresees from the tags before where a name and a
// length end, and goes on to the next tag at once; reading them a word or 16 bytes at a time
// was measured slower, as it makes the next tag wait for the arithmetic. Inlined into both
// loops, so that the tag never goes through memory.
[[gnu::always_inline]] inline Tag parseTag(const char* text, size_t size) {
    const size_t limit = std::min(size, kMaxTagLength);
    const auto runsOut = [&] {
        return Tag{limit < kMaxTagLength ? TagKind::Incomplete : TagKind::Invalid};
    };
    size_t i = 1;
    while (i < limit && !kNameEnds[static_cast<unsigned char>(text[i])])
        ++i;
    if (i == limit)
        return runsOut();
    const size_t nameLength = i - 1;
    if (text[i] == '<' || nameLength == 0)
        return {};
    if (text[i] == '>') {
        const std::string_view name(text + 1, nameLength);
        TagKind kind = TagKind::NoLength;
        if (isAdifName(name, "EOR"))
            kind = TagKind::EndOfRecord;
        else if (isAdifName(name, "EOH"))
            kind = TagKind::EndOfHeader;
        return {kind, i + 1, nameLength, 0};
    }
    const size_t digits = ++i;
    size_t length = 0;
    for (; i < limit && text[i] >= '0' && text[i] <= '9'; ++i)
        length = i - digits < 18 ? length * 10 + size_t(text[i] - '0') : kMaxDataLength;
    if (i == limit)
        return runsOut();
    if (i == digits)
        return {};
    if (text[i] == ':') { // type indicator
        while (i < limit && text[i] != '<' && text[i] != '>')
            ++i;
        if (i == limit)
            return runsOut();
    }
    if (text[i] != '>')
        return {};
    return {TagKind::Field, i + 1, nameLength, length};
}

} // namespace adif_tag
