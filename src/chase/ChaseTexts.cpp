// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseTexts.h"

#include "adif/AdifImportSummary.h"
#include "core/Cp1250.h"

#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace {

// The confirmation parts of a contact, each naming its sources, and the program that logged it
// in this session; none when nothing is known.
QStringList confirmationParts(const ChaseContact& contact) {
    // The parts stay separate because the callers differ: one puts "brak" in place of an empty
    // list, the other appends the parts to the contact's own words.
    QStringList parts;
    for (const auto& [name, flags] :
         {std::pair{"potwierdzenie", &contact.confirmedBy}, std::pair{"wysłano", &contact.sent},
          std::pair{"prośba", &contact.requested}}) {
        QStringList labels;
        for (const ConfirmationSource source : kAllConfirmationSources)
            if ((*flags)[size_t(source)])
                labels << confirmationSourceLabel(source);
        if (!labels.isEmpty())
            parts << QString::fromUtf8(name) + QStringLiteral(": ") +
                         labels.join(QStringLiteral(", "));
    }
    // Independent of the flags above, so a contact logged in this session has a part even when no
    // source is set.
    if (!contact.loggedBy.empty())
        parts << QStringLiteral("zalogowano w %1 – czeka na potwierdzenie")
                     .arg(toUnicode(contact.loggedBy));
    return parts;
}

} // namespace

QString chaseStateTitle(ChaseState state) {
    switch (state) {
    case ChaseState::Ready:
        return QStringLiteral("gotowe");
    case ChaseState::Ask:
        return QStringLiteral("do potwierdzenia");
    case ChaseState::Upgrade:
        return QStringLiteral("do zamiany");
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new state is not handled.
    return {};
}

QString chaseSlotKindTitle(SlotKind kind) {
    return kind == SlotKind::Zone ? QStringLiteral("strefa") : QStringLiteral("podmiot");
}

// Names the listed contacts and then counts the rest.
QString chaseCallsText(const ChaseSlot& slot) {
    QStringList calls;
    for (const ChaseContact& contact : slot.contacts)
        calls << toUnicode(contact.call);
    QString text = calls.join(QStringLiteral(", "));
    // With 25 contacts in the file and 20 listed, the text ends in " i 5 innych". When all are
    // listed the difference is 0 and nothing is added.
    const long long more = slot.contactCount - qsizetype(slot.contacts.size());
    if (more > 0)
        text += QStringLiteral(" i %1 innych").arg(more);
    return text;
}

QString chaseContactDate(const ChaseContact& contact) {
    const QString text = toUnicode(contact.date);
    // Static, so the pattern is built once and reused for every contact.
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    // Eight digits are cut after the fourth and sixth. Any other text, an empty one included,
    // comes back as it is, which chaseContactText relies on to drop missing values.
    return digits.match(text).hasMatch() ? text.left(4) + '-' + text.mid(4, 2) + '-' + text.mid(6)
                                         : text;
}

QString chaseContactTime(const ChaseContact& contact) {
    const QString text = toUnicode(contact.time);
    static const QRegularExpression digits(QStringLiteral("^\\d{4}$"));
    // "1234" becomes "12:34"; a shorter or non-numeric time stays as it is.
    return digits.match(text).hasMatch() ? text.left(2) + ':' + text.mid(2) : text;
}

QString chaseConfirmationText(const ChaseContact& contact) {
    const QStringList parts = confirmationParts(contact);
    return parts.isEmpty() ? QStringLiteral("brak") : parts.join(QStringLiteral("; "));
}

// Joins call, date, time and mode with blanks, then adds the confirmation parts after semicolons,
// as in "2024-01-05 12:34 CW; potwierdzenie: LoTW" after the call. With nothing known about
// confirmations it ends after the mode, without "brak".
QString chaseContactText(const ChaseContact& contact) {
    QStringList words{toUnicode(contact.call), chaseContactDate(contact), chaseContactTime(contact),
                      toUnicode(contact.mode)};
    // A missing date, time or mode would otherwise leave a double or trailing blank in the joined
    // text.
    words.removeAll(QString());
    return (QStringList{words.join(' ')} + confirmationParts(contact)).join(QStringLiteral("; "));
}

QString chasePointsText(long long points) {
    return QStringLiteral("%1 pkt").arg(points);
}

// The number of records read lets the user tell an empty file, with 0, from one whose contacts
// found no place in the log.
QString chaseNoUsableContactText(long long records) {
    return QStringLiteral("Plik nie zawiera żadnej łączności, którą można wpisać do dziennika "
                          "(pasma 80–10 m, podmiot DXCC lub strefa CQ z wiersza dziennika).\n"
                          "Przeczytano rekordów: %1.")
        .arg(records);
}
