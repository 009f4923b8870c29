// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

// What the print commands tell the user.
inline QString landscapeMessage() {
    return QStringLiteral("Ustaw pionową orientację papieru w drukarce!");
}
inline QString sentToPrinterMessage() {
    return QStringLiteral("Dane zostały wysłane do drukarki!");
}
// Said instead when the printout went to a file: where it is.
inline QString savedToFileMessage(const QString& fileName) {
    return QStringLiteral("Wydruk został zapisany w pliku:\n%1")
        .arg(QDir::toNativeSeparators(fileName));
}
