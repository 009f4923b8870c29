// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The pictures of the band list's speed buttons, drawn rather than shipped.
namespace BandListIcons {

QIcon printer();
QIcon pencil();
QIcon letters(); // "Aa": the list's font
QIcon binoculars();
QIcon exitWord(); // the word EXIT

} // namespace BandListIcons
