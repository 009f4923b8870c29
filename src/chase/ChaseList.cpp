// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseList.h"

#include "adif/AdifPass.h"
#include "adif/AdifRecordImport.h"
#include "chase/ChaseContactDetails.h"
#include "core/RowLabel.h"

#include <algorithm>
#include <tuple>

namespace {

// What the file holds for one slot of one band, gathered as the file is read.
struct SlotContacts {
    // While the slot is empty in the log, these are the contacts that could fill it; once it holds
    // an unverified call, only those with a different call are kept.
    std::vector<ChaseContact> confirmed;
    long long confirmedCount = 0;
    std::vector<ChaseContact> unconfirmed; // only while no confirmed contact is known
    // Not reset when the unconfirmed list is cleared, so it means something only while
    // confirmedCount is 0; result() tests the confirmed count first for that reason.
    long long unconfirmedCount = 0;
    bool currentCallConfirmed = false; // a filled slot: its own call is confirmed in the file
};

// The count goes on rising after the list is full: 25 contacts leave 20 in the list and a count of
// 25. The shown details are built only for the contacts that are kept.
void keepListed(std::vector<ChaseContact>& list, long long& count, const AdifRecord& record,
                const AdifContact& contact) {
    if (list.size() < kMaxChaseContacts)
        list.push_back(chaseContactOf(record, contact));
    ++count;
}

// Gathers, as the file is read, the contacts of every slot: each contact goes where the
// import would place it, whether or not it counts.
class ChaseCollector {
public:
    // Contacts that do not count are needed as well, because the Ask slots are made of them.
    static constexpr AdifContactReading kReading = AdifContactReading::Every;

    explicit ChaseCollector(const LogTable& table) : m_table(table) {}

    // One contact can feed two slots of its band, one by its entity row and one by its zone row. A
    // row of 0 means there is none of that kind.
    void take(AdifPassContact& passed) {
        ++m_records;
        const AdifPlacement& placement = passed.placement();
        if (!placement.reachesRow())
            return;
        ++m_usableContacts;
        const bool confirmed = passed.counts();
        for (const int row : {placement.entityRow, placement.zoneRow})
            if (row != 0)
                addToSlot(slot(placement.band, row), m_table.row(row), placement.band,
                          passed.record(), passed.contact(), confirmed);
    }

    long long records() const { return m_records; }
    long long usableContacts() const { return m_usableContacts; }
    std::vector<ChaseSlot> result() const;

private:
    // Bands and rows both start at 1. With 440 rows, band 2 and row 3 give 1 * 440 + 2 = 442.
    static size_t slotIndex(Band band, int row) {
        return size_t(band - 1) * LogTable::kRowCount + size_t(row - 1);
    }
    SlotContacts& slot(Band band, int row) { return m_slots[slotIndex(band, row)]; }

    // An empty slot collects confirmed contacts, or unconfirmed ones until the first confirmed one
    // arrives. A slot with an unverified call takes only confirmed contacts, and a verified slot
    // takes nothing.
    static void addToSlot(SlotContacts& slot, const LogRow& row, Band band,
                          const AdifRecord& record, const AdifContact& contact, bool confirmed) {
        if (!row.isWorked(band)) {
            if (confirmed) {
                keepListed(slot.confirmed, slot.confirmedCount, record, contact);
                // From here on the slot can only become Ready, so the contacts to ask about are
                // dropped to free their memory.
                slot.unconfirmed.clear();
            } else if (slot.confirmedCount == 0) {
                keepListed(slot.unconfirmed, slot.unconfirmedCount, record, contact);
            }
        } else if (confirmed && row.isUnverified(band)) {
            // The file confirms the very call in the log, so there is nothing to replace. The flag
            // stays set whatever other contacts follow or came before.
            if (contact.call.call == row.call(band))
                slot.currentCallConfirmed = true;
            else
                keepListed(slot.confirmed, slot.confirmedCount, record, contact);
        }
    }

    // Held by reference: the table must outlive the collector and stay unchanged between the first
    // take() and result(), as both judge a slot by its current state.
    const LogTable& m_table;
    long long m_records = 0;
    long long m_usableContacts = 0;
    std::vector<SlotContacts> m_slots =
        std::vector<SlotContacts>(size_t(kBandCount) * LogTable::kRowCount);
};

// Turns the gathered contacts into slots by reading each log row again. The order of the tests
// matters: Ready wins over Ask, and a slot that fits no state is left out.
std::vector<ChaseSlot> ChaseCollector::result() const {
    std::vector<ChaseSlot> found;
    for (const Band band : kAllBands) {
        for (int rowNumber = 1; rowNumber <= LogTable::kRowCount; ++rowNumber) {
            const SlotContacts& contacts = m_slots[slotIndex(band, rowNumber)];
            const LogRow& row = m_table.row(rowNumber);
            ChaseSlot slot;
            if (!row.isWorked(band) && contacts.confirmedCount > 0) {
                slot.state = ChaseState::Ready;
                slot.contacts = contacts.confirmed;
                slot.contactCount = contacts.confirmedCount;
            } else if (!row.isWorked(band) && contacts.unconfirmedCount > 0) {
                slot.state = ChaseState::Ask;
                slot.contacts = contacts.unconfirmed;
                slot.contactCount = contacts.unconfirmedCount;
            } else if (row.isUnverified(band) && contacts.confirmedCount > 0 &&
                       !contacts.currentCallConfirmed) {
                // If the log has call A unverified and the file confirms both A and B, the slot is
                // not offered, although B is among its contacts.
                slot.state = ChaseState::Upgrade;
                slot.currentCall = row.call(band);
                slot.contacts = contacts.confirmed;
                slot.contactCount = contacts.confirmedCount;
            } else {
                continue;
            }
            slot.band = band;
            slot.kind = slotKindOfRow(rowNumber);
            slot.row = rowNumber;
            slot.label = shownRowLabel(row);
            slot.points = pointsFor(slot.kind);
            found.push_back(std::move(slot));
        }
    }
    return found;
}

} // namespace

// Points compare b with a, which puts the highest first, while band, label and row compare a with
// b and rise. The row settles the order of slots with equal labels.
void sortChaseSlots(std::vector<ChaseSlot>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ChaseSlot& a, const ChaseSlot& b) {
        return std::tie(b.points, a.band, a.label, a.row) <
               std::tie(a.points, b.band, b.label, b.row);
    });
}

// The names stand in the order of the enumerators. A value outside them makes at() throw
// std::out_of_range.
std::string_view chaseStateName(ChaseState state) {
    constexpr std::array<std::string_view, 3> names{"ready", "ask", "upgrade"};
    return names.at(size_t(state));
}

ChaseList buildChaseList(const LogTable& table, const QString& adifFile, const ProgramPaths& paths,
                         const AdifImportOptions& options, const AdifProgress& progress) {
    AdifPass pass(table, adifFile, paths, options);
    ChaseCollector collector(table);
    // The run fills the collector, so its counts and slots can be read only afterwards.
    pass.run(progress, collector);
    ChaseList list;
    list.records = collector.records();
    list.usableContacts = collector.usableContacts();
    list.slotList = collector.result();
    sortChaseSlots(list.slotList);
    for (const ChaseSlot& slot : list.slotList)
        list.points[size_t(slot.state)] += slot.points;
    return list;
}

int moveChaseSlotsIntoLog(std::span<const ChaseSlot> chosen, LogTable& table) {
    int changed = 0;
    for (const ChaseSlot& slot : chosen) {
        // A slot without contacts has no call to move, and a band or row out of range must not
        // reach the table.
        if (slot.contacts.empty() || !isValidBand(slot.band) || slot.row < 1 ||
            slot.row > LogTable::kRowCount)
            continue;
        const std::string& call = slot.contacts.front().call;
        if (slot.state == ChaseState::Ready) {
            // Only the row of the slot's own kind is set, so a contact that would suit both an
            // entity and a zone changes just the chosen slot.
            AdifPlacement placement;
            placement.kind = AdifPlacement::Kind::Placed;
            placement.band = slot.band;
            (slot.kind == SlotKind::Zone ? placement.zoneRow : placement.entityRow) = slot.row;
            const AdifRecordOutcome outcome = applyAdifPlacement(placement, call, table);
            changed += outcome.entityFilled + outcome.zoneFilled;
        } else if (slot.state == ChaseState::Upgrade) {
            LogRow& row = table.row(slot.row);
            // The table may have changed since the list was made. The call is replaced only if the
            // entry is still unverified and still holds the call the list recorded.
            if (row.isUnverified(slot.band) && row.call(slot.band) == slot.currentCall &&
                call != slot.currentCall) {
                row.call(slot.band) = call;
                ++changed;
            }
        }
    }
    return changed;
}
