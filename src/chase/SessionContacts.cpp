// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/SessionContacts.h"

#include "core/RowLabel.h"
#include "core/SlotKind.h"

#include <algorithm>

namespace {

// Merges the contacts logged in the running session into a chase list taken by value, then sorts
// and returns it. Each contact that passes the range and worked checks looks up its slot by band
// and row. A missing slot is created as Ask and its points join the Ask total once, so further
// contacts for that slot add no points.
ChaseSlot* findSlot(ChaseList& list, Band band, int row) {
    const auto found =
        std::find_if(list.slotList.begin(), list.slotList.end(),
                     [&](const ChaseSlot& slot) { return slot.band == band && slot.row == row; });
    return found == list.slotList.end() ? nullptr : &*found;
}

ChaseSlot askSlot(const LogTable& table, Band band, int row) {
    ChaseSlot slot;
    slot.band = band;
    slot.row = row;
    slot.kind = slotKindOfRow(row);
    slot.label = shownRowLabel(table.row(row));
    slot.points = pointsFor(slot.kind);
    slot.state = ChaseState::Ask;
    return slot;
}

bool listsSameContact(const ChaseSlot& slot, const ChaseContact& contact) {
    return std::any_of(slot.contacts.begin(), slot.contacts.end(), [&](const ChaseContact& listed) {
        return listed.call == contact.call && listed.date == contact.date &&
               listed.time == contact.time;
    });
}

} // namespace

ChaseList withSessionContacts(ChaseList list, const LogTable& table,
                              std::span<const SessionContact> contacts) {
    for (const SessionContact& session : contacts) {
        // The range checks stand before the isWorked call, so table.row gets no row outside 1 to
        // LogTable::kRowCount; an entry left at the default band 0 or row 0 is dropped here.
        if (session.band < 1 || session.band > kBandCount || session.row < 1 ||
            session.row > LogTable::kRowCount || table.row(session.row).isWorked(session.band))
            continue;
        ChaseSlot* slot = findSlot(list, session.band, session.row);
        if (slot == nullptr) {
            list.slotList.push_back(askSlot(table, session.band, session.row));
            list.points[size_t(ChaseState::Ask)] += list.slotList.back().points;
            slot = &list.slotList.back();
        }
        if (slot->state != ChaseState::Ask || listsSameContact(*slot, session.contact))
            continue;
        // The count goes on rising when the list is full, so contactCount can exceed
        // contacts.size().
        if (slot->contacts.size() < kMaxChaseContacts)
            slot->contacts.push_back(session.contact);
        ++slot->contactCount;
    }
    // Sorted once after the loop, since new slots were appended at the end.
    sortChaseSlots(list.slotList);
    return list;
}
