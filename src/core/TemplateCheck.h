// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Checks the template against the layout every log is made from: a regular file of at most
// kMaxLogFileSize bytes without NUL bytes, the log header, then 440 lines each holding the
// entity number, its separator and the 11 fields of a log line, the last 40 being the zones
// 1..40 in order. A damaged template throws QuorvelError saying what is wrong.
void checkTemplate(const QString& templatePath);
