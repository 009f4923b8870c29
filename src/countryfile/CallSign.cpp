// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CallSign.h"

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
    // Control characters are gone: blanks are all that is left to trim.
    const size_t first = call.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    call.erase(call.find_last_not_of(' ') + 1);
    call.erase(0, first);
    if (call.size() > LogRow::kMaxCellLength)
        call.resize(LogRow::kMaxCellLength);
    return call;
}
