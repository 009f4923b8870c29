// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/CallSign.h"

#include "adif/AdifValues.h"
#include "core/LogRow.h"

std::string ExtractCallSign(std::string_view callValue) {
    std::string call;
    call.reserve(callValue.size());
    for (const char c : callValue) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || byte < 0x20 || byte == 0x7F)
            continue;
        call.push_back(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    }
    // Cut so that a saved log loads back the same: the reader keeps no more of a cell.
    const std::string_view kept = trimAdifValue(call).substr(0, LogRow::kMaxCellLength);
    if (kept.size() != call.size())
        call = std::string(kept);
    return call;
}
