// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPen>
#include <functional>

// What the drawn button pictures share: the canvas they are painted on and their outline.
namespace IconPainting {

// Pictures are drawn on a 32-unit square and rendered at 16 and 32 pixels.
QIcon drawIcon(const std::function<void(QPainter&)>& draw);

QPen outline(const QColor& color = QColor(40, 40, 40), qreal width = 2.0);

} // namespace IconPainting
