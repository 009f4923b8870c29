#include "verification/MarkVerified.h"

#include "core/FixedText.h"

std::string verificationMark(std::string_view text) {
    return padCut(text, kVerificationMarkWidth);
}

QString proposedMarkText(const QDate& date) {
    return date.toString(QStringLiteral("dd-MM-yyyy"));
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
