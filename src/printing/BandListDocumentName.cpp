// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListDocumentName.h"

#include <QStringList>

namespace {

// Every value other than Zone gets the word for entities.
QString listWord(SlotKind list) {
    return list == SlotKind::Zone ? QStringLiteral("strefy") : QStringLiteral("podmioty");
}

// Words that read on after "podmioty" / "strefy".
QString kindWord(PrintKind kind) {
    switch (kind) {
    case PrintKind::Complete:
        return QStringLiteral("wszystkie");
    case PrintKind::Verified:
        return QStringLiteral("zweryfikowane");
    case PrintKind::ToVerify:
        return QStringLiteral("do_weryfikacji");
    }
    // Reached only with a value outside the three kinds. Having no default label lets the compiler
    // point out a new kind that lacks a word.
    return {};
}

QString layoutWord(BandListLayout layout) {
    return layout == BandListLayout::Simplified ? QStringLiteral("uproszczony")
                                                : QStringLiteral("normalny");
}

} // namespace

QString bandListDocumentDetail(Band band, SlotKind list, PrintKind kind, BandListLayout layout) {
    // A string_view need not end in a null character, so its length is passed along. The 20m zone
    // list to verify in the normal layout gives "20m_strefy_do_weryfikacji_normalny"; as the kind
    // may contain underscores, the name cannot be split back at them.
    const std::string_view name = bandName(band);
    return QStringList{QString::fromLatin1(name.data(), qsizetype(name.size())), listWord(list),
                       kindWord(kind), layoutWord(layout)}
        .join(QLatin1Char('_'));
}
