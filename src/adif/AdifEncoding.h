// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the text of an ADIF file is encoded. Files are read as Windows-1250 unless they start
// with a UTF-8 byte order mark or their non-ASCII bytes form valid UTF-8.
enum class AdifTextEncoding {
    Ascii,  // no byte above 127 so far: both readings agree
    Utf8,   // a byte order mark, or every non-ASCII byte so far is part of valid UTF-8
    Cp1250, // a byte sequence that is no UTF-8: Windows-1250 for the rest of the file
};

// Watches the bytes of a file as they are read, block by block. A byte sequence that is not
// UTF-8 settles the file as Windows-1250; a byte order mark settles it as UTF-8.
class AdifEncodingDetector {
public:
    void feed(const char* bytes, size_t size);
    AdifTextEncoding encoding() const { return m_encoding; }

private:
    void feedNonAscii(const unsigned char* bytes, size_t size);

    AdifTextEncoding m_encoding = AdifTextEncoding::Ascii;
    bool m_atStart = true;
    bool m_settled = false;
    int m_continuationBytes = 0; // still expected of the character being read
};

// The number of bytes a field's data takes in a UTF-8 file whose stated length `length` may
// count characters: where `length` bytes would end inside a character, or where they would end
// in the middle of a word while `length` characters end before a blank or a tag, the length is
// read as characters. `available` bytes are readable from `data`.
size_t utf8FieldLength(const char* data, size_t available, size_t length);

// A value of the file in Windows-1250: UTF-8 converted, characters Windows-1250 lacks as "?".
std::string valueInCp1250(std::string_view value, AdifTextEncoding encoding);

struct LogCallSign {
    std::string call;          // what ExtractCallSign makes of the value, in Windows-1250
    bool representable = true; // false: the call holds a character Windows-1250 lacks
};

// The call sign of a CALL value for the log. In UTF-8, "Ø" (the slashed zero of call signs)
// is the digit 0.
LogCallSign logCallSign(std::string_view value, AdifTextEncoding encoding);
