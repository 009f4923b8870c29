// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>

// The main window's type: "MS Sans Serif" and "Arial" of the original look, for which
// Liberation Sans has Arial's metrics, at the design's 8 pt or the desktop's larger size.
namespace MainWindowFont {

inline constexpr qreal kDesignPoints = 8;

inline QFont at(qreal points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    return font;
}

// The desktop's text size, never below the design's 8 pt: large fonts make the window grow.
inline qreal desktopPoints() {
    const qreal points = QApplication::font().pointSizeF();
    return points > kDesignPoints ? points : kDesignPoints;
}

} // namespace MainWindowFont
