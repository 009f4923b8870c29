// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// The name the save dialog proposes for a report: the call in lower case, "_", the date text
// and ".txt". Characters a file name cannot hold in the call or date become "-".
QString proposedReportFileName(std::string_view stationCall, const QString& dateText);

// A chosen path without any full stop (folders included) gets ".txt".
QString withReportExtension(const QString& path);
