// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogTable.h"
#include "printing/PrintOutcome.h"
#include "printing/Printer.h"

#include <string>

// The one-page score sheet of the whole log: title, call sign, date and points, then one
// line per entity slot and per zone with a mark for each band it was worked on.
// `stationCall` and `dateText` are Windows-1250. Nothing is drawn on a landscape page.
PrintOutcome PrintScoreSheet(Printer& printer, const LogTable& table,
                             const std::string& stationCall, const std::string& dateText);
