// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/BandListFont.h"

#include "core/Cp1250.h"

#include <QFontDatabase>

namespace {

bool isUsableFixedFamily(const QString& family) {
    return QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family);
}

} // namespace

// The order of the names is the order of preference. When none is installed as a fixed-pitch
// family, the system's own fixed font decides, whatever it is called.
QString substituteFixedFamily() {
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono", "Noto Mono"}) {
        if (isUsableFixedFamily(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont bandListFontFromSettings(const Settings& settings) {
    const QString name = toUnicode(settings.fontName);
    QFont font(isUsableFixedFamily(name) ? name : substituteFixedFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // QFont takes only point sizes above zero; with 0 or less in the settings the font keeps its
    // default size.
    if (settings.fontSize > 0)
        font.setPointSize(settings.fontSize);
    // Any other style text keeps the regular style.
    if (settings.fontStyle == "italic")
        font.setItalic(true);
    else if (settings.fontStyle == "bold")
        font.setBold(true);
    return font;
}

// Bold italic, underlined and struck-out fonts have no text of their own and give the empty one,
// which bandListFontFromSettings turns back into the regular style.
std::string bandListFontStyleText(const QFont& font) {
    if (font.underline() || font.strikeOut())
        return {};
    if (font.bold() && !font.italic())
        return "bold";
    if (font.italic() && !font.bold())
        return "italic";
    return {};
}
