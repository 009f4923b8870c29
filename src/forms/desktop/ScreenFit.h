// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QMenuBar;
class QWidget;

// The size a window may take of `wanted` on the screen it opens on: a size saved on a large
// screen, or grown by scaling, never puts the window's frame or status bar off screen.
QSize fittedToScreen(const QWidget& window, QSize wanted);

// When `bar` needs more than `width` for its menus (large fonts, 2x scaling on a small
// screen), its last menu (help) moves to the bar's right corner, where it stays in sight;
// the menus before it that find no room go behind the bar's overflow button, each with its
// Alt letter still working.
void keepLastMenuInSight(QMenuBar& bar, int width);
