// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// The Alt letter of a control's text ("Z&weryfikuj" gives 'w'), or none.
inline QChar altLetterOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a shown ampersand
    }
    return {};
}

// The texts of a window's buttons and labels that lack an Alt letter, and those whose letter
// another control of the window has too; both empty when the keyboard reaches every control.
struct AltLetterReport {
    QStringList without;
    QStringList clashing;
};

// A table's own corner button belongs to the table, not to the window's keyboard.
inline bool insideItemView(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(widget))
            return true;
    return false;
}

// `extraTexts`: texts a control shows at other times (a button that changes its text).
inline AltLetterReport altLetterReport(const QWidget& window, const QStringList& extraTexts = {}) {
    AltLetterReport report;
    QMap<QChar, QString> owner;
    const auto check = [&](const QString& text) {
        const QChar letter = altLetterOf(text);
        if (letter.isNull()) {
            report.without << text;
            return;
        }
        if (owner.contains(letter))
            report.clashing << owner[letter] + QStringLiteral(" / ") + text;
        owner[letter] = text;
    };
    // Controls of the window itself, not of another window it owns.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !insideItemView(button) && button->window() == &window)
            check(button->text());
    for (const QString& text : extraTexts)
        check(text);
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && label->window() == &window)
            check(label->text());
    return report;
}
