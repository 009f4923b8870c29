// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <string_view>

// The name the save dialog proposes for a report: the call in lower case, "_", the date text
// and ".txt". Characters a file name cannot hold in the call or date become "-".
QString proposedReportFileName(std::string_view stationCall, const QString& dateText);

// The date for a report's file name, written in digits whatever the locale: the locale's
// short date when it has no month names in it, else day.month.year.
QString reportFileDate(const QDate& date, const QLocale& locale);

// A chosen path without any full stop (folders included) gets ".txt".
QString withReportExtension(const QString& path);
