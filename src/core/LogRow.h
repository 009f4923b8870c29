// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"

#include <array>
#include <string>

// One row of the log: cell 0 the 32-character label, then call and verification text for
// each band; cell 11 is spare and always empty.
struct LogRow {
    static constexpr int kCellCount = 12;
    static constexpr size_t kLabelWidth = 32;
    // The reader keeps this much of each of cells 1..9 (a line of them stays far within the
    // reader's line length); whatever the program writes into a cell fits.
    static constexpr size_t kMaxCellLength = 255;

    std::array<std::string, kCellCount> cells;

    const std::string& label() const { return cells[0]; }
    const std::string& call(Band band) const { return cells[size_t(callCell(band))]; }
    const std::string& verification(Band band) const {
        return cells[size_t(verificationCell(band))];
    }
    std::string& call(Band band) { return cells[size_t(callCell(band))]; }
    std::string& verification(Band band) { return cells[size_t(verificationCell(band))]; }

    // Label fields, positions counted from 1 as in the file format.
    char status() const;        // position 1: 'D' deleted entity, ' ' current
    bool isUsedSlot() const;    // position 2 is not a blank (an empty label counts as used)
    std::string prefix() const; // positions 3..7
    std::string name() const;   // positions 9..32

    bool isWorked(Band band) const { return !call(band).empty(); }
    bool isVerified(Band band) const { return isWorked(band) && !verification(band).empty(); }
    bool isUnverified(Band band) const { return isWorked(band) && verification(band).empty(); }

    bool operator==(const LogRow&) const = default;
};
