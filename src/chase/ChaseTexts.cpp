// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseTexts.h"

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
