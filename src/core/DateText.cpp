// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DateText.h"

QString dateText(const QDate& date) {
    // A format string, not QLocale: QDate::toString(format) writes digits in any locale.
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QString todayDateText() {
    return dateText(QDate::currentDate());
}
