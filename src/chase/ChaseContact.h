// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

// One contact of the file, as the list shows it.
struct ChaseContact {
    std::string call;                  // Windows-1250, as the import would write it into the log
    std::string date;                  // QSO_DATE as in the file (YYYYMMDD), empty when missing
    std::string time;                  // TIME_ON cut to HHMM, empty when missing
    std::string mode;                  // MODE (SUBMODE not shown), Windows-1250
    std::array<bool, 3> confirmedBy{}; // Y or V, by ConfirmationSource, chosen or not (in a
                                       // LoTW report its QSL_RCVD is LoTW's)
    std::array<bool, 3> sent{};        // QSL_SENT / LOTW_QSL_SENT / EQSL_QSL_SENT = Y
    std::array<bool, 3> requested{};   // the same fields = R or Q, or *_RCVD = R
    // The program that logged it in this session ("WSJT-X"), not read from any file; empty
    // for a file's contact.
    std::string loggedBy;

    bool operator==(const ChaseContact&) const = default;
};
