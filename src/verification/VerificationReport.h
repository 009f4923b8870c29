// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogTable.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The detail list looks at every (band, row) pair once: 5 bands of 440 rows.
inline constexpr int kReportPairCount = kBandCount * LogTable::kRowCount;

// Called with the number of (band, row) pairs examined so far, 1..kReportPairCount.
using ReportProgress = std::function<void(int examined)>;

// The lines of the verification request report, without line ends: the score of the verified,
// the waiting and all worked entries, then every entry still waiting, band by band.
// `stationCall` and `dateText` are Windows-1250 text; the call is upper-cased here.
std::vector<std::string> BuildVerificationReport(const LogTable& table,
                                                 std::string_view stationCall,
                                                 std::string_view dateText,
                                                 const ReportProgress& progress = {});

// The file's bytes: every line, the last one included, ends with CR LF.
std::string reportFileBytes(const std::vector<std::string>& lines);

// Writes the report atomically, or throws QuorvelError leaving any old file as it was.
void writeVerificationReport(const QString& fileName, const std::vector<std::string>& lines);
