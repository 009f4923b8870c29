// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseSlotTexts.h"

#include "adif/AdifImportSummary.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

// Gives the text back only if it is exactly `length` digits, otherwise an empty string, which
// callers take as the sign to show the raw value.
QString digitsOnly(const std::string& text, qsizetype length) {
    const QString value = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const bool digits =
        std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    // all_of is true for an empty text, so the length test is what rejects it.
    return value.size() == length && digits ? value : QString();
}

} // namespace

// Only the shape is checked, not the calendar: 20241399 becomes "2024-13-99", while "202401" is
// shown unchanged.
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
    QStringList parts;
    // Each word is paired with a pointer to its flag array, so one loop body serves all three
    // groups and their order here is the order in the text.
    for (const auto& [name, flags] :
         {std::pair{"potwierdzenie", &contact.confirmedBy}, std::pair{"wysłano", &contact.sent},
          std::pair{"prośba", &contact.requested}}) {
        QStringList sources;
        // The source's enumerator is the index into the flags.
        for (const ConfirmationSource source : kAllConfirmationSources)
            if ((*flags)[size_t(source)])
                sources << confirmationSourceLabel(source);
        // A group without a source is left out with its heading; if all three are, the result is
        // "brak".
        if (!sources.isEmpty())
            parts << QString::fromUtf8(name) + QStringLiteral(": ") +
                         sources.join(QStringLiteral(", "));
    }
    return parts.isEmpty() ? QStringLiteral("brak") : parts.join(QStringLiteral("; "));
}

QString chasePointsText(long long points) {
    return QStringLiteral("%1 pkt").arg(points);
}
