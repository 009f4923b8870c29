// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SlotKind.h"

#include "core/LogTable.h"

// Sorts log rows into zones and entities by LogTable::isZoneRow and names the two kinds.
SlotKind slotKindOfRow(int rowNumber) {
    return LogTable::isZoneRow(rowNumber) ? SlotKind::Zone : SlotKind::Entity;
}

std::string_view slotKindName(SlotKind kind) {
    return kind == SlotKind::Zone ? "zone" : "entity";
}
