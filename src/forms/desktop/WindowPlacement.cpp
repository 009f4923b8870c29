// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/WindowPlacement.h"

#include "core/PreferenceFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Decides where a window opens and remembers where it was left. restore tries the stored position
// first, then a place beside the owner, and finally centring, each step falling back on the next.
// remember writes the position under the same key, so both calls must be given the same one for a
// window.
constexpr char kStoreFileName[] = "quorvel-windows.ini";

QString positionKey(const QString& key) {
    return QStringLiteral("windows/%1").arg(key);
}

// A place on a screen that has since gone (a second monitor unplugged) would hide the window.
bool onSomeScreen(const QPoint& topLeft) {
    // Only the top-left corner is tested, so a window may still reach partly beyond the screen's
    // edge.
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(topLeft);
    });
}

} // namespace

void centreWindow(QWidget& window, const QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = window.screen())
        area = screen->availableGeometry();
    // With neither a visible owner nor a screen the area stays invalid and the window is left
    // where it is.
    if (area.isValid())
        window.move(area.center() - window.rect().center());
}

void placeBesideWindow(QWidget& window, const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : window.screen();
    if (!owner || !owner->isVisible() || !screen) {
        centreWindow(window, owner);
        return;
    }
    // Beside the owner, so that what it shows stays in sight; over it only when neither
    // side has room.
    const QRect free = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    const QSize size = window.frameGeometry().size();
    const int top = std::clamp(ownerFrame.top(), free.top(), free.bottom() - size.height());
    // The right side is tried first: with the owner's right edge at 999, a width of 400 and a
    // screen ending at 1919, 1399 fits and the window opens at 1000.
    if (ownerFrame.right() + size.width() <= free.right())
        window.move(ownerFrame.right() + 1, top);
    else if (ownerFrame.left() - size.width() >= free.left())
        window.move(ownerFrame.left() - size.width(), top);
    else
        centreWindow(window, owner);
}

void WindowPlacement::restore(QWidget& window, const QString& key, const QWidget* owner) const {
    const PreferenceFile store(m_paths, kStoreFileName);
    const QVariant stored = store.value(positionKey(key));
    // A key never stored gives an invalid value and so leads to the placement beside the owner.
    if (stored.canConvert<QPoint>() && stored.isValid() && onSomeScreen(stored.toPoint())) {
        window.move(stored.toPoint());
        return;
    }
    placeBesideWindow(window, owner);
}

void WindowPlacement::remember(const QWidget& window, const QString& key) const {
    PreferenceFile store(m_paths, kStoreFileName);
    // pos() and move() both count from the window's frame, so a restored window does not drift by
    // the height of its title bar.
    store.setValue(positionKey(key), window.pos());
    (void)store.commit();
}
