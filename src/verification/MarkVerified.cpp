// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification/MarkVerified.h"

#include "core/FixedText.h"

std::string verificationMark(std::string_view text) {
    // ";" would split the cell and a line break the row when the log is read again.
    std::string kept;
    for (const char c : text)
        if (c != ';' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            kept.push_back(c);
    return padCut(kept, kVerificationMarkWidth);
}

int MarkVerified(LogTable& table, std::string_view mark) {
    const std::string fitted = verificationMark(mark);
    int marked = 0;
    for (const Band band : kAllBands) {
        for (int number = 1; number <= LogTable::kRowCount; ++number) {
            LogRow& row = table.row(number);
            if (row.isUnverified(band)) {
                row.verification(band) = fitted;
                ++marked;
            }
        }
    }
    return marked;
}
