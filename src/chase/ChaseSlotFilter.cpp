// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseSlotFilter.h"

#include "chase/ChaseTexts.h"

#include <QStringList>
#include <algorithm>

// An open criterion lets every slot through, and those that are set must all agree. For example,
// state Ready with band 0 accepts Ready slots of both kinds on every band.
bool ChaseSlotFilter::accepts(const ChaseSlot& slot) const {
    return (!state || slot.state == *state) && (!kind || slot.kind == *kind) &&
           (band == 0 || slot.band == band);
}

std::vector<ChaseSlot> filteredSlots(std::span<const ChaseSlot> list,
                                     const ChaseSlotFilter& filter) {
    std::vector<ChaseSlot> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&filter](const ChaseSlot& slot) { return filter.accepts(slot); });
    return kept;
}

// The state's enumerator is the index, giving Ready, Ask, Upgrade. An empty list gives three
// zeros, and passing a filtered list gives the totals of just the shown slots.
std::array<long long, 3> pointsByState(std::span<const ChaseSlot> list) {
    std::array<long long, 3> points{};
    for (const ChaseSlot& slot : list)
        points[size_t(slot.state)] += slot.points;
    return points;
}

QString chaseFilterText(const ChaseSlotFilter& filter) {
    if (filter.showsAll())
        return QStringLiteral("wszystkie miejsca");
    // The parts follow a fixed order, state, kind, band, and an open one leaves no gap or stray
    // comma.
    QStringList parts;
    if (filter.state)
        parts << chaseStateTitle(*filter.state);
    if (filter.kind)
        parts << (*filter.kind == SlotKind::Zone ? QStringLiteral("strefy")
                                                 : QStringLiteral("podmioty"));
    if (filter.band != 0)
        parts << QString::fromLatin1(bandName(filter.band).data(),
                                     qsizetype(bandName(filter.band).size()));
    return parts.join(QStringLiteral(", "));
}
