#include "bandlist/BandListTitle.h"

std::optional<BandListKind> bandListKindForColumn(int selectedColumn) {
    if (selectedColumn == 1)
        return BandListKind::Zones;
    if (selectedColumn == 3)
        return BandListKind::Entities;
    return std::nullopt;
}

std::string bandListTitle(BandListKind kind, Band band) {
    const std::string head = kind == BandListKind::Zones
                                 ? "Aktualizacja stref - pasmo "
                                 : "Aktualizacja podmiot\xF3w DXCC - pasmo ";
    return head + std::string(bandName(band));
}
