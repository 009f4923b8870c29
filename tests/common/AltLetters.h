// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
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

inline AltLetterReport altLetterReport(const QWidget& window) {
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
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            check(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            check(label->text());
    return report;
}
