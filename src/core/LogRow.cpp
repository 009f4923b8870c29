// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogRow.h"

namespace {

// Cuts the label into its fixed fields, turning positions counted from 1 into offsets. The name,
// position 9 and width 24, is offsets 8 to 31; a label of fewer than 9 bytes gives an empty name.
std::string labelPart(const std::string& label, size_t position, size_t width) {
    if (label.size() < position)
        return {};
    return label.substr(position - 1, width);
}

} // namespace

char LogRow::status() const {
    return label().empty() ? ' ' : label()[0];
}

bool LogRow::isUsedSlot() const {
    return label().size() < 2 || label()[1] != ' ';
}

std::string LogRow::prefix() const {
    return labelPart(label(), 3, 5);
}

std::string LogRow::name() const {
    return labelPart(label(), 9, 24);
}
