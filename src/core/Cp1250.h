// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The program keeps text as Windows-1250 bytes, exactly as its files hold them; these two
// convert at the edges, where Qt shows or reads a text and where the command line prints.
QString toUnicode(const std::string& cp1250);
// Characters that Windows-1250 cannot hold become "?".
std::string toCp1250(const QString& text);
