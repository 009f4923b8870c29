// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListTitle.h"

// Maps a score grid column to the list kind it opens, with nullopt for a column that opens none,
// and builds the window title from that kind and the band's name.
std::optional<SlotKind> bandListKindForColumn(int selectedColumn) {
    if (selectedColumn == 1)
        return SlotKind::Zone;
    if (selectedColumn == 3)
        return SlotKind::Entity;
    return std::nullopt;
}

QString bandListTitle(SlotKind kind, Band band) {
    const QString head = kind == SlotKind::Zone
                             ? QStringLiteral("Aktualizacja stref - pasmo ")
                             : QStringLiteral("Aktualizacja podmiotów DXCC - pasmo ");
    return head + QLatin1String(bandName(band));
}
