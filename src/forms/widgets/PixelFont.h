// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// A font sized in pixels, as the windows' fixed layouts were designed.
inline QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QFont pixelFont(const char* family, int pixels, bool bold = false) {
    return pixelFont(QString::fromLatin1(family), pixels, bold);
}
