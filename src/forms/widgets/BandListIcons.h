// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>

// The pictures of the band list's speed buttons, drawn rather than shipped.
namespace BandListIcons {

QIcon printer();
QIcon pencil();
QIcon letters(); // "Aa": the list's font
QIcon binoculars();
// The word "POWRÓT" on a red plate, as the menu names the command: a plate wider than the
// square pictures, so the word stays readable.
inline constexpr QSize kWordPlateSize(48, 16);
QIcon returnWord();

} // namespace BandListIcons
