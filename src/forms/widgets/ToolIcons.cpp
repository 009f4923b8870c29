// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ToolIcons.h"

#include "forms/widgets/IconPainting.h"
#include "forms/widgets/PixelFont.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace {

using IconPainting::drawIcon;
using IconPainting::outline;

// Paints the tool button pictures: each public function hands drawIcon a lambda with its drawing
// steps and returns the resulting icon. The shapes are laid out in coordinates from 2 to 31. Later
// shapes cover earlier ones, so the order of the calls is part of each picture. Pen and brush stay
// in force until changed, also after drawPage, the sheet shared by newFile and verifyData;
// whatever is drawn on the sheet must set its own pen.
void drawPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(20, 2);
    page.lineTo(27, 9);
    page.lineTo(27, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(outline());
    p.setBrush(Qt::white);
    p.drawPath(page);
    // The folded corner: with the page's slanted edge from (20, 2) to (27, 9) these two lines
    // close a triangle.
    p.drawPolyline(QPolygonF({QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)}));
}

} // namespace

namespace ToolIcons {

QIcon newFile() {
    return drawIcon([](QPainter& p) {
        drawPage(p);
        p.setPen(outline(QColor(200, 150, 0), 2.5));
        // The two strokes of the plus are 10 long and cross at (16, 18), below the page's fold.
        p.drawLine(QPointF(11, 18), QPointF(21, 18));
        p.drawLine(QPointF(16, 13), QPointF(16, 23));
    });
}

QIcon openFile() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(QColor(230, 190, 80));
        // The back of the folder; its tab, from x 2 to 11, stands 3 above the rest of the top
        // edge.
        p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(11, 7), QPointF(14, 10), QPointF(26, 10),
                                 QPointF(26, 27), QPointF(2, 27)}));
        p.setBrush(QColor(250, 215, 110));
        // The front shares the bottom corners (2, 27) and (26, 27) with the back, but its top edge
        // is shifted right to 8 to 31, which makes the folder look open.
        p.drawPolygon(
            QPolygonF({QPointF(2, 27), QPointF(8, 15), QPointF(31, 15), QPointF(26, 27)}));
    });
}

QIcon saveFile() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(QColor(50, 90, 170));
        // The body, with its top right corner cut from (25, 3) to (29, 7).
        p.drawPolygon(QPolygonF(
            {QPointF(3, 3), QPointF(25, 3), QPointF(29, 7), QPointF(29, 29), QPointF(3, 29)}));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 3, 15, 10));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(8, 18, 16, 11));
        p.setBrush(QColor(50, 90, 170));
        // The last mark is drawn without an outline, in the body's blue, so it looks like an
        // opening in the white plate.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(18, 5, 3, 6));
    });
}

QIcon importData() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(QColor(220, 220, 220));
        // A tray whose top edge dips to y 24 between x 12 and 20.
        p.drawPolygon(
            QPolygonF({QPointF(3, 20), QPointF(9, 20), QPointF(12, 24), QPointF(20, 24),
                       QPointF(23, 20), QPointF(29, 20), QPointF(29, 29), QPointF(3, 29)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 140, 60));
        // The arrow's tip at (16, 20) points into the dip, 4 above its floor.
        p.drawPolygon(QPolygonF({QPointF(13, 2), QPointF(19, 2), QPointF(19, 11), QPointF(24, 11),
                                 QPointF(16, 20), QPointF(8, 11), QPointF(13, 11)}));
    });
}

QIcon verifyData() {
    return drawIcon([](QPainter& p) {
        drawPage(p);
        p.setPen(outline(QColor(20, 150, 50), 4.0));
        p.setBrush(Qt::NoBrush);
        // The tick: a short stroke down to (15, 24), then a long one up to (24, 12).
        p.drawPolyline(QPolygonF({QPointF(10, 18), QPointF(15, 24), QPointF(24, 12)}));
    });
}

// A target: the slots where points are waiting.
QIcon chaseList() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        // Largest circle first, as each fill covers the middle of the one before. Radii 14, 9.5
        // and 5 leave a red and a white ring, each 4.5 wide, around a red centre. Only the first
        // entry names std::pair; the list takes its element type from it.
        for (const auto& [radius, color] : {std::pair{14.0, QColor(200, 40, 40)},
                                            {9.5, QColor(Qt::white)},
                                            {5.0, QColor(200, 40, 40)}}) {
            p.setBrush(color);
            p.drawEllipse(QPointF(16, 16), radius, radius);
        }
    });
}

// A globe with an arrow coming down from it: confirmations from the services.
QIcon fetchConfirmations() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(QColor(70, 130, 200));
        p.drawEllipse(QPointF(16, 11), 9, 9);
        p.setPen(outline(QColor(230, 240, 250), 1.2));
        // The equator spans the full globe: centre 16, radius 9, so from 7 to 25.
        p.drawLine(QPointF(7, 11), QPointF(25, 11));
        p.drawEllipse(QPointF(16, 11), 4, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 140, 60));
        // The arrow starts at y 16, inside the globe, which reaches down to 20, so it has to be
        // drawn after it.
        p.drawPolygon(QPolygonF({QPointF(13, 16), QPointF(19, 16), QPointF(19, 22), QPointF(24, 22),
                                 QPointF(16, 30), QPointF(8, 22), QPointF(13, 22)}));
    });
}

QIcon printSheet() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 150, 150));
        // Drawn between the two sheets: the body, from y 12 to 24, covers the foot of the upper
        // sheet, which ends at 13, while the lower sheet, starting at 19, lies over the body.
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(outline(QColor(40, 40, 40), 1.5));
        p.drawLine(QPointF(12, 23), QPointF(20, 23));
        p.drawLine(QPointF(12, 26), QPointF(20, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 60));
        p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
    });
}

QIcon exitProgram() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline());
        p.setBrush(QColor(160, 100, 50));
        p.drawRect(QRectF(4, 3, 14, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 60));
        p.drawEllipse(QPointF(15, 17), 1.5, 1.5);
        p.setBrush(QColor(200, 30, 30));
        // The arrow's shaft begins at x 18, the door's right edge, and so leads out of it.
        p.drawPolygon(QPolygonF({QPointF(18, 14), QPointF(24, 14), QPointF(24, 9), QPointF(31, 17),
                                 QPointF(24, 25), QPointF(24, 20), QPointF(18, 20)}));
    });
}

QIcon help() {
    return drawIcon([](QPainter& p) {
        p.setPen(outline(QColor(20, 60, 140)));
        p.setBrush(QColor(60, 120, 210));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        // Uses the family of the application's default font, so the shape of the question mark
        // follows it.
        p.setFont(pixelFont(QFont().family(), 22, true));
        p.setPen(Qt::white);
        // The rectangle is one taller than the circle, which centres the text at y 16.5, half a
        // unit below the circle's centre.
        p.drawText(QRectF(2, 2, 28, 29), Qt::AlignCenter, QStringLiteral("?"));
    });
}

} // namespace ToolIcons
