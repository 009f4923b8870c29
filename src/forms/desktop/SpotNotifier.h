// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QSystemTrayIcon;

// Tells the user of a spot worth acting on while the program's windows may be out of sight.
class SpotNotifier {
public:
    virtual ~SpotNotifier() = default;
    virtual void notify(const QString& title, const QString& text) = 0;
};

// On Linux a desktop notification through org.freedesktop.Notifications on the session bus,
// sent without waiting for the answer; where there is no such service (or it refuses), a
// message of a tray icon, when the desktop has a tray; else nothing. On Windows the tray
// icon's message (desktop/posix, desktop/windows; the build picks one).
class DesktopNotifier : public QObject, public SpotNotifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;
    void notify(const QString& title, const QString& text) override;

private:
    static constexpr int kShownMs = 15000;
    void showInTray(const QString& title, const QString& text);

    QSystemTrayIcon* m_tray = nullptr;
};
