// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogTable.h"

#include <string>
#include <string_view>

inline constexpr size_t kVerificationMarkWidth = 10;

// The text the user confirmed without ";" and control characters, padded with blanks or cut
// to exactly 10 characters.
std::string verificationMark(std::string_view text);

// Writes the mark into the verification cell of every entry that is not yet verified,
// band by band, rows 1..440; already verified entries keep their text. The mark is fitted
// to 10 characters first. Returns the number of cells marked.
int MarkVerified(LogTable& table, std::string_view mark);
