// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/ScreenFit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QSize fittedToScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    // The frame is only known once shown: leave room for a title bar and borders.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QSize frame(8, titleBar + 8);
    return wanted.boundedTo(screen->availableGeometry().size() - frame)
        .expandedTo(window.minimumSize());
}

void keepLastMenuInSight(QMenuBar& bar, int width) {
    if (bar.actions().size() < 2 || bar.sizeHint().width() <= width)
        return;
    QAction* last = bar.actions().constLast();
    bar.removeAction(last);
    // A bar of its own in the corner: it keeps the menu's look and its Alt letter.
    auto* corner = new QMenuBar(&bar);
    corner->addAction(last);
    bar.setCornerWidget(corner, Qt::TopRightCorner);
}
