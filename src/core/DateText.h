// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// A date as the program writes it itself: DD-MM-YYYY in digits, whatever the desktop's
// locale. The verification date question proposes it, and the reports, printouts and
// quorvel-cli's default --date use the same text, so that nothing the program writes says
// "17 Dec 2026" on an English or C desktop while the marks say 17-12-2026.
QString dateText(const QDate& date);

// Today's date in that form.
QString todayDateText();
