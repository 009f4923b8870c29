// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The first line of a log, as its Windows-1250 bytes: what SaveLog writes.
std::string logHeader();

// The header that the previous-version conversion writes: the same, ending with ";".
std::string convertedLogHeader();
