// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogRow.h"

#include <string>

// A row's label as lists show it: its prefix and name with the blanks of their fixed widths
// trimmed ("VP8 Falkland Is."), Windows-1250.
std::string shownRowLabel(const LogRow& row);
