// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/SpotNotifier.h"

// Windows shows a tray icon's message in its own notification area.
void DesktopNotifier::notify(const QString& title, const QString& text) {
    showInTray(title, text);
}
