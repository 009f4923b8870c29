// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// A data line of the template is a log line with the DXCC entity number in front:
// characters 1..3 hold the number, the 4th a separator, then the log line whose label's
// positions 3..7 (characters 7..11 of the line) are the prefix field.
namespace TemplateLine {

inline constexpr size_t kNumberLength = 3;
inline constexpr size_t kLogLineStart = 4; // the number and its separator come first
inline constexpr size_t kPrefixStart = kLogLineStart + 2;
inline constexpr size_t kPrefixLength = 5;

// The entity number's characters.
inline std::string_view numberField(std::string_view line) {
    return line.substr(0, kNumberLength);
}

// The log line that follows the number and its separator.
inline std::string_view logLine(std::string_view line) {
    line.remove_prefix(line.size() < kLogLineStart ? line.size() : kLogLineStart);
    return line;
}

} // namespace TemplateLine
