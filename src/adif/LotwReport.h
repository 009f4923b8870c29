// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What QSL_RCVD says in a file. The ADIF standard means a paper card; a report downloaded from
// LoTW puts LoTW's own confirmation there, as it has no paper cards to tell of.
enum class QslRcvdMeaning { PaperCard, Lotw };

// Whether a file's header (its text before <EOH>) is that of a LoTW report: it begins with
// the report's title line, or it holds one of LoTW's own fields (APP_LoTW_...).
bool isLotwReportHeader(std::string_view header);

inline QslRcvdMeaning qslRcvdMeaning(std::string_view header) {
    return isLotwReportHeader(header) ? QslRcvdMeaning::Lotw : QslRcvdMeaning::PaperCard;
}
