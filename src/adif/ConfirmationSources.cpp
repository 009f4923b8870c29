// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/ConfirmationSources.h"

#include "core/QuorvelError.h"

// Gives each confirmation source its short name and ADIF field name, both indexed by the enum's
// order, and rejects an empty choice of sources.
std::string_view confirmationSourceName(ConfirmationSource source) {
    constexpr std::array<std::string_view, 3> names{"qsl", "lotw", "eqsl"};
    return names[size_t(source)];
}

std::string_view confirmationFieldName(ConfirmationSource source) {
    constexpr std::array<std::string_view, 3> names{"QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD"};
    return names[size_t(source)];
}

// An empty set throws a Usage error carrying the text below.
void ConfirmationSources::requireChoice() const {
    if (!isChoice())
        throw QuorvelError(QuorvelError::Kind::Usage, noSourceChosenText());
}

QString noSourceChosenText() {
    return QStringLiteral("Zaznacz co najmniej jedno źródło potwierdzeń!");
}
