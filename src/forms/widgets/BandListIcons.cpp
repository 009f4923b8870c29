// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/BandListIcons.h"

#include "forms/widgets/IconPainting.h"
#include "forms/widgets/PixelFont.h"
#include "forms/widgets/ToolIcons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using IconPainting::drawIcon;
using IconPainting::outline;

namespace BandListIcons {

// Paints the button pictures in code: pencil, letters and binoculars hand a lambda to drawIcon,
// which runs it on its 32-unit square canvas. In each lambda later shapes cover earlier ones, so
// the order of the draw calls is part of the picture. The word plate is not square, so returnWord
// makes its own pixmaps instead.
QIcon printer() {
    // The same printer as the main window's "Drukuj zastawienia" button.
    return ToolIcons::printSheet();
}

QIcon pencil() {
    return drawIcon([](QPainter& p) {
        // With the origin in the middle and a turn of 45 degrees, the pencil is drawn upright
        // around x = 0 and comes out with its point at the lower left.
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(outline());
        p.setBrush(QColor(240, 190, 40));
        p.drawRect(QRectF(-4, -14, 8, 20)); // shaft
        p.setBrush(QColor(230, 120, 130));
        // The eraser spans y from -17 to -13 and so overlaps the shaft's top edge at -14. Drawn
        // after the shaft, it hides that edge.
        p.drawRect(QRectF(-4, -17, 8, 4)); // eraser
        QPainterPath tip;
        tip.moveTo(-4, 6);
        tip.lineTo(4, 6);
        tip.lineTo(0, 14);
        tip.closeSubpath();
        p.setBrush(QColor(240, 215, 170));
        p.drawPath(tip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        QPainterPath lead;
        // These corners lie on the tip's slanted sides: at y = 10.8 the half width is 4 * (14 -
        // 10.8) / 8 = 1.6. Moving the tip means working them out again.
        lead.moveTo(-1.6, 10.8);
        lead.lineTo(1.6, 10.8);
        lead.lineTo(0, 14);
        lead.closeSubpath();
        p.drawPath(lead);
    });
}

QIcon letters() {
    return drawIcon([](QPainter& p) {
        // A pale card behind the dark letters keeps them in sight on a dark tool strip.
        p.setPen(outline(QColor(150, 150, 150), 1.0));
        p.setBrush(QColor(250, 250, 240));
        p.drawRoundedRect(QRectF(0.5, 3.5, 31, 27), 4, 4);
        QFont font = pixelFont(QStringLiteral("DejaVu Serif"), 24, true);
        p.setFont(font);
        p.setPen(QColor(20, 20, 140));
        // AlignBottom sets the font's descent, not its baseline, on the rectangle's bottom. The
        // smaller letter has a smaller descent, so its rectangle ends at 29 instead of 30 to bring
        // the baselines closer.
        p.drawText(QRectF(0, 0, 19, 30), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
        font.setPixelSize(17);
        p.setFont(font);
        p.setPen(QColor(170, 20, 20));
        p.drawText(QRectF(16, 0, 16, 29), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("a"));
    });
}

QIcon binoculars() {
    return drawIcon([](QPainter& p) {
        // A light rim: the dark body alone vanishes on a dark tool strip.
        p.setPen(outline(QColor(200, 200, 215), 1.5));
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(6, 4, 7, 10), 2, 2); // eyepieces
        p.drawRoundedRect(QRectF(19, 4, 7, 10), 2, 2);
        // The bridge runs from 12 to 20 and reaches one unit into both eyepieces, so no gap shows.
        // The barrels then cover its lower corners.
        p.drawRect(QRectF(12, 10, 8, 5));               // bridge
        p.drawRoundedRect(QRectF(2, 12, 12, 16), 4, 4); // barrels
        p.drawRoundedRect(QRectF(18, 12, 12, 16), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 190, 240));
        p.drawEllipse(QPointF(8, 23), 3.5, 3.5); // lenses
        p.drawEllipse(QPointF(24, 23), 3.5, 3.5);
    });
}

QIcon returnWord() {
    const QString word = QStringLiteral("POWRÓT");
    const QRectF plate(QPointF(0, 0), QSizeF(kWordPlateSize));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStretch(QFont::SemiCondensed);
    // The widest size that fits the plate, whichever font the system finds.
    int pixels = 11;
    font.setPixelSize(pixels);
    // The text may take 48 - 4 = 44 units. At 6 pixels the loop stops even if the word is still
    // too wide.
    while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(word) > plate.width() - 4)
        font.setPixelSize(--pixels);

    QIcon icon;
    // The plate is painted at 48x16 and 96x32. The font was measured in unscaled units, so one
    // size serves both passes.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(kWordPlateSize * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        p.drawRoundedRect(plate, 3, 3);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(plate, Qt::AlignCenter, word);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace BandListIcons
