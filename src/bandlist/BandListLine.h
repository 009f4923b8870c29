// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"
#include "core/LogTable.h"
#include "core/SlotKind.h"

#include <string>
#include <string_view>
#include <vector>

// One line of the band list: the 32-character label, "|", the call (15), "|", the
// verification text (10), "|". The entry dialog, the searches and the list printouts all
// work on these lines, not on the table.
using BandListLine = std::string;

namespace band_list_line {

inline constexpr size_t kWidth = 60;
// Positions are counted from 1, as the line's layout is described.
inline constexpr size_t kLabelPosition = 1;
inline constexpr size_t kLabelWidth = 32;
inline constexpr size_t kPrefixPosition = 3;
inline constexpr size_t kPrefixWidth = 5;
inline constexpr size_t kNamePosition = 9;
inline constexpr size_t kNameWidth = 24;
inline constexpr size_t kCallPosition = 34;
inline constexpr size_t kCallWidth = 15;
inline constexpr size_t kVerificationPosition = 50;
inline constexpr size_t kVerificationWidth = 10;

// The characters at positions [position, position + width), cut short at the line's end.
std::string field(std::string_view line, size_t position, size_t width);

} // namespace band_list_line

// The line of one row for one band.
BandListLine buildBandListLine(const LogRow& row, Band band);

// The rows a list shows, in order: used entity slots, or every zone row.
bool isListedRow(const LogRow& row, SlotKind kind);

// The lines of a whole list, in row order.
std::vector<BandListLine> buildBandListLines(const LogTable& table, Band band, SlotKind kind);

// The table row behind list position `position` (from 0). Used entity slots form one
// unbroken run from row 1, so the position maps straight back to a row.
int bandListRowNumber(SlotKind kind, int position);

// Tests made on a line; they look at the line, never at the table.
bool lineHasCall(std::string_view line);         // positions 34 and 35 not both blank
bool lineHasVerification(std::string_view line); // positions 50 and 51 not both blank
bool lineIsCurrentEntity(std::string_view line); // status (position 1) blank
bool lineIsDeletedEntity(std::string_view line); // status "D"
// An entry still to verify: a call and no verification text.
bool lineIsToVerify(std::string_view line);
