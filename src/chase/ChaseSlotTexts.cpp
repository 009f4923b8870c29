// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseSlotTexts.h"

#include <QStringList>
#include <algorithm>

namespace {

QString digitsOnly(const std::string& text, qsizetype length) {
    const QString value = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const bool digits =
        std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    return value.size() == length && digits ? value : QString();
}

QString sourceText(ConfirmationSource source) {
    switch (source) {
    case ConfirmationSource::Qsl:
        return QStringLiteral("QSL");
    case ConfirmationSource::Lotw:
        return QStringLiteral("LoTW");
    case ConfirmationSource::Eqsl:
        return QStringLiteral("eQSL");
    }
    return {};
}

} // namespace

QString chaseContactDate(const ChaseContact& contact) {
    const QString date = digitsOnly(contact.date, 8);
    if (date.isEmpty())
        return QString::fromLatin1(contact.date.data(), qsizetype(contact.date.size()));
    return date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2);
}

QString chaseContactTime(const ChaseContact& contact) {
    const QString time = digitsOnly(contact.time, 4);
    if (time.isEmpty())
        return QString::fromLatin1(contact.time.data(), qsizetype(contact.time.size()));
    return time.left(2) + u':' + time.mid(2, 2);
}

QString chaseConfirmationText(const ChaseContact& contact) {
    QStringList sources;
    for (const ConfirmationSource source : kAllConfirmationSources) {
        const size_t index = size_t(source);
        QStringList states;
        if (contact.confirmedBy[index])
            states << QStringLiteral("potwierdzona");
        if (contact.sent[index])
            states << QStringLiteral("wysłana");
        if (contact.requested[index])
            states << QStringLiteral("zamówiona");
        if (!states.isEmpty())
            sources << sourceText(source) + u' ' + states.join(QStringLiteral(", "));
    }
    return sources.isEmpty() ? QStringLiteral("brak") : sources.join(QStringLiteral("; "));
}

QString chasePointsText(long long points) {
    return QStringLiteral("%1 pkt").arg(points);
}
