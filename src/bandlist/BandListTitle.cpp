// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListTitle.h"

std::optional<BandListKind> bandListKindForColumn(int selectedColumn) {
    if (selectedColumn == 1)
        return BandListKind::Zones;
    if (selectedColumn == 3)
        return BandListKind::Entities;
    return std::nullopt;
}

QString bandListTitle(BandListKind kind, Band band) {
    const QString head = kind == BandListKind::Zones
                             ? QStringLiteral("Aktualizacja stref - pasmo ")
                             : QStringLiteral("Aktualizacja podmiotów DXCC - pasmo ");
    return head + QLatin1String(bandName(band));
}
