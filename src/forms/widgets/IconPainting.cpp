// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/IconPainting.h"

#include <QPixmap>

namespace IconPainting {

// Runs the callback once per pixmap size, so it must draw the whole picture each time and carry
// nothing over between calls.
QIcon drawIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // At 16 pixels the scale is 0.5, so a 2-unit outline comes out one pixel wide.
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen outline(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace IconPainting
