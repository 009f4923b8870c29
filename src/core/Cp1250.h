// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The program keeps text as Windows-1250 bytes, exactly as its files hold them; these two
// convert at the edges, where Qt shows or reads a text and where the command line prints.
// The conversion is the program's own table, the same on every system (Qt without ICU, as on
// Windows, knows no Windows-1250). The five bytes the code page leaves undefined read as the
// C1 control characters of the same number and are written back as they were read.
QString toUnicode(const std::string& cp1250);
// Characters that Windows-1250 cannot hold become "?"; invisible format characters (zero-width
// joiners, direction marks, a byte order mark, variation selectors) are left out.
std::string toCp1250(const QString& text);
