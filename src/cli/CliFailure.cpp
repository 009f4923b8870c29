// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliFailure.h"

#include <QStringList>

namespace {

// Makes one sentence of a message with several lines: lines are trimmed, blank ones dropped,
// closing punctuation cut and the rest joined with ": ". "Cannot open a.log.\nAccess denied!"
// gives "Cannot open a.log: Access denied!", and a blank text gives an empty string.
bool endsSentence(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

QString withoutClosingPunctuation(QString text) {
    while (!text.isEmpty() && (endsSentence(text.back()) || text.back() == QLatin1Char(':') ||
                               text.back() == QLatin1Char(';') || text.back() == QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace

QString failureSentence(const QString& text) {
    QStringList parts;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            parts << line.trimmed();
    if (parts.isEmpty())
        return {};
    // Must be read before the loop below cuts the mark off.
    const QChar end = endsSentence(parts.last().back()) ? parts.last().back() : QLatin1Char('.');
    for (QString& part : parts)
        part = withoutClosingPunctuation(part);
    return parts.join(QStringLiteral(": ")) + end;
}
