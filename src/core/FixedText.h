// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Fixed-width text is the program's working format: fields are fitted by padding with
// blanks and cutting to their width. All positions are byte positions.
std::string padCut(std::string_view text, size_t width);
// The last `width` characters of `width` blanks followed by the text.
std::string rightAlign(std::string_view text, size_t width);
std::string trimRight(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimmed(std::string_view text);
// Only the letters a..z and A..Z change; other bytes (Polish letters included) stay.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);
