// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/SpotNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

void DesktopNotifier::notify(const QString& title, const QString& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        showInTray(title, text);
        return;
    }
    // Not asked beforehand whether the service runs: that question blocks, and D-Bus starts an
    // activatable notification service on the call itself. A call nobody answers is an error.
    // The freedesktop notification interface's Notify(app_name, replaces_id, app_icon,
    // summary, body, actions, hints, expire_timeout).
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    call << QStringLiteral("Quorvel") << uint(0) << QStringLiteral("quorvel") << title << text
         << QStringList() << QVariantMap() << kShownMs;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, title, text] {
        if (watcher->isError())
            showInTray(title, text);
        watcher->deleteLater();
    });
}
