// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordCount.h"

namespace {

// Polish takes the singular for exactly one, the "few" form for 2-4 in the last digit (but not
// 12-14), and the "many" form for everything else.
QString recordWord(long long count) {
    const long long units = count % 10;
    const long long tens = count % 100;
    if (count == 1)
        return QStringLiteral("rekord");
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("rekordy");
    return QStringLiteral("rekordów");
}

} // namespace

QString recordCountText(long long count) {
    return QString::number(count) + QLatin1Char(' ') + recordWord(count < 0 ? -count : count);
}
