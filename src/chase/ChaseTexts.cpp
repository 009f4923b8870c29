// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseTexts.h"

#include "adif/AdifImportSummary.h"
#include "core/Cp1250.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// "20240302" as "2024-03-02", "2359" as "23:59"; anything else as the file has it.
QString dateText(const std::string& date) {
    const QString text = toUnicode(date);
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    return digits.match(text).hasMatch() ? text.left(4) + '-' + text.mid(4, 2) + '-' + text.mid(6)
                                         : text;
}

QString timeText(const std::string& time) {
    const QString text = toUnicode(time);
    static const QRegularExpression digits(QStringLiteral("^\\d{4}$"));
    return digits.match(text).hasMatch() ? text.left(2) + ':' + text.mid(2) : text;
}

QString sourcesText(const std::array<bool, 3>& flags) {
    QStringList labels;
    for (const ConfirmationSource source : kAllConfirmationSources)
        if (flags[size_t(source)])
            labels << confirmationSourceLabel(source);
    return labels.join(QStringLiteral(", "));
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
    return {};
}

QString chaseSlotKindTitle(ChaseSlotKind kind) {
    return kind == ChaseSlotKind::Zone ? QStringLiteral("strefa") : QStringLiteral("podmiot");
}

QString chaseCallsText(const ChaseSlot& slot) {
    QStringList calls;
    for (const ChaseContact& contact : slot.contacts)
        calls << toUnicode(contact.call);
    QString text = calls.join(QStringLiteral(", "));
    const long long more = slot.contactCount - qsizetype(slot.contacts.size());
    if (more > 0)
        text += QStringLiteral(" i %1 innych").arg(more);
    return text;
}

QString chaseContactText(const ChaseContact& contact) {
    QStringList words{toUnicode(contact.call), dateText(contact.date), timeText(contact.time),
                      toUnicode(contact.mode)};
    words.removeAll(QString());
    QStringList parts{words.join(' ')};
    for (const auto& [name, flags] :
         {std::pair{"potwierdzenie", &contact.confirmedBy}, std::pair{"wysłano", &contact.sent},
          std::pair{"prośba", &contact.requested}}) {
        const QString sources = sourcesText(*flags);
        if (!sources.isEmpty())
            parts << QString::fromUtf8(name) + QStringLiteral(": ") + sources;
    }
    return parts.join(QStringLiteral("; "));
}

QString chaseNoUsableContactText(long long records) {
    return QStringLiteral("Plik nie zawiera żadnej łączności, którą można wpisać do dziennika "
                          "(pasma 80–10 m, podmiot DXCC lub strefa CQ z wiersza dziennika).\n"
                          "Przeczytano rekordów: %1.")
        .arg(records);
}
