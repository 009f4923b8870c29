// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/LotwReport.h"

#include "adif/AdifReader.h"
#include "adif/AdifValues.h"

namespace {

constexpr std::string_view kReportTitle = "ARRL Logbook of the World Status Report";
constexpr std::string_view kLotwFieldStart = "<APP_LOTW_";

// Whether `text` begins with `upper` (written in capitals) in any mix of case.
bool startsWithName(std::string_view text, std::string_view upper) {
    return text.size() >= upper.size() && isAdifName(text.substr(0, upper.size()), upper);
}

} // namespace

bool isLotwReportHeader(std::string_view header) {
    if (trimAdifValue(header).starts_with(kReportTitle))
        return true;
    for (size_t open = header.find('<'); open != std::string_view::npos;
         open = header.find('<', open + 1))
        if (startsWithName(header.substr(open), kLotwFieldStart))
            return true;
    return false;
}
