// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The call sign for the log from a CALL value: trimmed, upper case (ASCII letters), without
// ";" (the log file's separator) and control characters, at most LogRow::kMaxCellLength
// characters. Empty when nothing is left.
std::string ExtractCallSign(std::string_view callValue);
