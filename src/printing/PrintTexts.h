// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Texts and fonts shared by the printed layouts (Windows-1250).
inline constexpr const char* kPrintFont = "Courier New";
// Some headers name the font in lower case; the name is kept as the layout gives it.
inline constexpr const char* kPrintFontLower = "courier new";

inline constexpr const char* kDateLabel = "Data: ";

// The call sign as printed: upper case, the letters a..z only.
std::string printedCall(std::string_view stationCall);

// " Zestawienie: CALL   DATE   Strona N"
std::string printFooter(std::string_view stationCall, std::string_view dateText, int page);
