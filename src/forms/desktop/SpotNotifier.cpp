// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/SpotNotifier.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace {} // namespace

// Shows notices through a tray icon, and does nothing when the desktop has no tray.
DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::showInTray(const QString& title, const QString& text) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // The icon is created at the first message and reused afterwards; as a child of this object it
    // is deleted with it.
    if (m_tray == nullptr) {
        m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
        m_tray->setToolTip(QStringLiteral("Quorvel – Na pasmach teraz"));
        m_tray->show();
    }
    m_tray->showMessage(title, text, QSystemTrayIcon::Information, kShownMs);
}
