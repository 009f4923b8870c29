// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RowLabel.h"

namespace {

// Only the blanks that pad the fixed-width fields.
std::string trimmedBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string shownRowLabel(const LogRow& row) {
    const std::string prefix = trimmedBlanks(row.prefix());
    const std::string name = trimmedBlanks(row.name());
    // The joining space is added only between two non-empty parts: a blank prefix with "Falkland
    // Is." gives "Falkland Is.", and two blank fields give an empty label.
    if (prefix.empty() || name.empty())
        return prefix + name;
    return prefix + ' ' + name;
}
