// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// The size a window may take of `wanted` on the screen it opens on: a size saved on a large
// screen, or grown by scaling, never puts the window's frame or status bar off screen.
QSize fittedToScreen(const QWidget& window, QSize wanted);
