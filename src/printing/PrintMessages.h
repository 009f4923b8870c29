// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the print commands tell the user.
inline QString landscapeMessage() {
    return QStringLiteral("Ustaw pionową orientację papieru w drukarce!");
}
inline QString sentToPrinterMessage() {
    return QStringLiteral("Dane zostały wysłane do drukarki!");
}
