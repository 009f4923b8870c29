// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The font a layout names, as the renderer can get it: "Courier New" where it is installed,
// else the metric-compatible Liberation Mono, so fixed-width columns keep their width.
QString printerFontFamily(const QString& name);
QFont printerFont(const QString& name, int pointSize, bool bold);
