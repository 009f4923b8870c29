// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FixedText.h"

#include <algorithm>

namespace {

// Fits byte strings to fixed widths, trims them and changes ASCII case, each time returning a new
// string. Two tests decide what trimming removes: trimRight() takes off spaces only, while
// trimLeft() and trimmed() also take tabs, line ends and other control characters.
bool isBlank(char c) {
    return c == ' ';
}

// Trimming follows the platform's rule: blanks and control characters go.
bool isTrimmable(char c) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would pass as
    // control characters and accented letters would be trimmed.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string padCut(std::string_view text, size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

// A text that is too long loses its front, where padCut() drops the end: at width 3, "12345"
// becomes "345" and "7" becomes two blanks and "7".
std::string rightAlign(std::string_view text, size_t width) {
    if (text.size() >= width)
        return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string trimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string trimLeft(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && isTrimmable(text[begin]))
        ++begin;
    return std::string(text.substr(begin));
}

std::string trimmed(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isTrimmable(text[begin]))
        ++begin;
    // Stopping at `begin` keeps the length from going below zero when the whole text was
    // trimmable.
    while (end > begin && isTrimmable(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; });
    return result;
}

std::string toLowerAscii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return result;
}
