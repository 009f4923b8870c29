// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintTexts.h"

#include "core/FixedText.h"

// Builds the call sign and page footer shared by the printed layouts; the footer takes its call
// through printedCall, so both spell it alike.
std::string printedCall(std::string_view stationCall) {
    return toUpperAscii(stationCall);
}

std::string printFooter(std::string_view stationCall, std::string_view dateText, int page) {
    return " Zestawienie: " + printedCall(stationCall) + "   " + std::string(dateText) +
           "   Strona " + std::to_string(page);
}
