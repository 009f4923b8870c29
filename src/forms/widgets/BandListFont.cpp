// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/BandListFont.h"

#include "core/Cp1250.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

bool isUsableFixedFamily(const QString& family) {
    return QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family);
}

// The desktop's fixed-width font names an alias such as "monospace"; the font dialog lists
// only real families, so the family it stands for is taken, when the dialog offers it.
QFont desktopFixedFont() {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontInfo shown(desktop);
    const bool offered = isUsableFixedFamily(shown.family());
    QFont font(offered ? shown.family() : QString());
    if (!offered) {
        // No fixed-width desktop font, or one the system counts as proportional (Noto Sans
        // Mono, for a few wide signs): a fixed-pitch family found here.
        for (const char* family : {"Liberation Mono", "DejaVu Sans Mono", "Noto Mono"}) {
            if (isUsableFixedFamily(QString::fromLatin1(family))) {
                font.setFamily(QString::fromLatin1(family));
                break;
            }
        }
    }
    font.setPointSize(shown.pointSize());
    return font;
}

} // namespace

QString substituteFixedFamily() {
    return desktopFixedFont().family();
}

QFont bandListFontFromSettings(const Settings& settings) {
    const QString name = toUnicode(settings.fontName);
    QFont font = isUsableFixedFamily(name) ? QFont(name) : desktopFixedFont();
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    if (settings.fontSize > 0)
        font.setPointSize(settings.fontSize);
    // Any other style text keeps the regular style.
    if (settings.fontStyle == "italic")
        font.setItalic(true);
    else if (settings.fontStyle == "bold")
        font.setBold(true);
    return font;
}

QFont fontReallyShown(const QFont& font) {
    const QFontInfo shown(font);
    QFont real(shown.family());
    real.setPointSizeF(shown.pointSizeF());
    // The style by its name in the family ("Book", "Regular", "Oblique"): a style the font
    // dialog cannot find by weight and slant alone would open on another one.
    real.setStyleName(shown.styleName());
    real.setWeight(QFont::Weight(shown.weight()));
    real.setItalic(shown.italic());
    real.setUnderline(font.underline());
    real.setStrikeOut(font.strikeOut());
    return real;
}

bool showSameFont(const QFont& one, const QFont& other) {
    const QFontInfo a(one);
    const QFontInfo b(other);
    return a.family() == b.family() && a.styleName() == b.styleName() &&
           a.pointSizeF() == b.pointSizeF() && one.underline() == other.underline() &&
           one.strikeOut() == other.strikeOut();
}

std::string bandListFontStyleText(const QFont& font) {
    if (font.underline() || font.strikeOut())
        return {};
    if (font.bold() && !font.italic())
        return "bold";
    if (font.italic() && !font.bold())
        return "italic";
    return {};
}
