// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/QtPrinterFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Builds the fixed-pitch font for a layout's font name, replacing Courier New, in whatever letter
// case, only when it is not installed.
const QString kCourierNew = QStringLiteral("Courier New");
const QString kMetricCompatibleMono = QStringLiteral("Liberation Mono");

bool isInstalled(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

QString printerFontFamily(const QString& name) {
    // Other names pass through unchecked, even if not installed.
    if (name.compare(kCourierNew, Qt::CaseInsensitive) != 0 || isInstalled(name))
        return name;
    return kMetricCompatibleMono;
}

QFont printerFont(const QString& name, int pointSize, bool bold) {
    QFont font(printerFontFamily(name));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    font.setBold(bold);
    // Kerning could shift characters off the even column grid.
    font.setKerning(false);
    return font;
}
