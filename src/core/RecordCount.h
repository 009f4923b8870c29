// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A count of records as Polish writes it: "1 rekord", "2 rekordy", "5 rekordów", "12 rekordów",
// "22 rekordy".
QString recordCountText(long long count);
