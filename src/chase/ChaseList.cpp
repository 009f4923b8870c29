// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseList.h"

#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "adif/CountryFile.h"
#include "adif/EntityKeys.h"
#include "chase/ChaseContactDetails.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// What the file holds for one slot of one band, gathered as the file is read.
struct SlotContacts {
    std::vector<ChaseContact> confirmed;
    long long confirmedCount = 0;
    std::vector<ChaseContact> unconfirmed; // only while no confirmed contact is known
    long long unconfirmedCount = 0;
    bool currentCallConfirmed = false; // a filled slot: its own call is confirmed in the file
};

void keepListed(std::vector<ChaseContact>& list, long long& count, const AdifRecord& record,
                const AdifContact& contact) {
    if (list.size() < kMaxChaseContacts)
        list.push_back(chaseContactOf(record, contact));
    ++count;
}

class ChaseCollector {
public:
    explicit ChaseCollector(const LogTable& table) : m_table(table) {}

    void add(const AdifRecord& record, const AdifContact& contact, const AdifPlacement& placement,
             bool confirmed) {
        for (const int row : {placement.entityRow, placement.zoneRow})
            if (row != 0)
                addToSlot(slot(placement.band, row), m_table.row(row), placement.band, record,
                          contact, confirmed);
    }

    std::vector<ChaseSlot> result() const;

private:
    static size_t slotIndex(Band band, int row) {
        return size_t(band - 1) * LogTable::kRowCount + size_t(row - 1);
    }
    SlotContacts& slot(Band band, int row) { return m_slots[slotIndex(band, row)]; }

    static void addToSlot(SlotContacts& slot, const LogRow& row, Band band,
                          const AdifRecord& record, const AdifContact& contact, bool confirmed) {
        if (!row.isWorked(band)) {
            if (confirmed) {
                keepListed(slot.confirmed, slot.confirmedCount, record, contact);
                slot.unconfirmed.clear();
            } else if (slot.confirmedCount == 0) {
                keepListed(slot.unconfirmed, slot.unconfirmedCount, record, contact);
            }
        } else if (confirmed && row.isUnverified(band)) {
            if (contact.call.call == row.call(band))
                slot.currentCallConfirmed = true;
            else
                keepListed(slot.confirmed, slot.confirmedCount, record, contact);
        }
    }

    const LogTable& m_table;
    std::vector<SlotContacts> m_slots =
        std::vector<SlotContacts>(size_t(kBandCount) * LogTable::kRowCount);
};

std::string trimmedBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string slotLabel(const LogRow& row) {
    const std::string prefix = trimmedBlanks(row.prefix());
    const std::string name = trimmedBlanks(row.name());
    if (prefix.empty() || name.empty())
        return prefix + name;
    return prefix + ' ' + name;
}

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
                slot.state = ChaseState::Upgrade;
                slot.currentCall = row.call(band);
                slot.contacts = contacts.confirmed;
                slot.contactCount = contacts.confirmedCount;
            } else {
                continue;
            }
            const bool zone = LogTable::isZoneRow(rowNumber);
            slot.band = band;
            slot.kind = zone ? ChaseSlotKind::Zone : ChaseSlotKind::Entity;
            slot.row = rowNumber;
            slot.label = slotLabel(row);
            slot.points = zone ? kZonePoints : kEntityPoints;
            found.push_back(std::move(slot));
        }
    }
    return found;
}

void sortSlots(std::vector<ChaseSlot>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ChaseSlot& a, const ChaseSlot& b) {
        return std::tie(b.points, a.band, a.label, a.row) <
               std::tie(a.points, b.band, b.label, b.row);
    });
}

// The contact placed as if some chosen source confirmed it: the slot it would fill.
AdifPlacement placeAsConfirmed(AdifContact& contact, const std::array<bool, 3>& sources,
                               ContactLookup* lookup, const EntityRowTable& rows) {
    const std::array<bool, 3> confirmedBy = contact.confirmedBy;
    contact.confirmedBy = sources;
    const AdifPlacement placement = placeAdifContact(contact, sources, lookup, rows);
    contact.confirmedBy = confirmedBy;
    return placement;
}

std::optional<CountryFile> countryFileForLookup(const AdifImportOptions& options,
                                                const ProgramPaths& paths) {
    if (!options.callLookup)
        return std::nullopt;
    const QString fileName = findCountryFile(options.ctyFile, paths);
    if (fileName.isEmpty())
        throw QuorvelError(QuorvelError::Kind::MissingFile, countryFileMissingText());
    return CountryFile::load(fileName);
}

} // namespace

std::string_view chaseStateName(ChaseState state) {
    constexpr std::array<std::string_view, 3> names{"ready", "ask", "upgrade"};
    return names.at(size_t(state));
}

std::string_view chaseSlotKindName(ChaseSlotKind kind) {
    return kind == ChaseSlotKind::Zone ? "zone" : "entity";
}

ChaseList buildChaseList(const LogTable& table, const QString& adifFile, const ProgramPaths& paths,
                         const AdifImportOptions& options, const AdifProgress& progress) {
    if (adifFile.isEmpty())
        throw QuorvelError(QuorvelError::Kind::Usage, QStringLiteral("Wybierz plik z danymi!"));
    const EntityRowTable rows = entityRows(LoadEntityKeys(paths.templatePath()), table);
    QFile file(adifFile);
    openAdifFile(file);
    const std::optional<CountryFile> countries = countryFileForLookup(options, paths);
    ContactLookup lookup(countries ? &*countries : nullptr);
    ContactLookup* const lookupOrNone = options.callLookup ? &lookup : nullptr;

    const qint64 totalBytes = file.size();
    const auto report = [&](qint64 bytesRead) {
        if (progress)
            progress(bytesRead, totalBytes);
    };
    report(0);
    ChaseList list;
    ChaseCollector collector(table);
    AdifReader reader(file);
    AdifRecord record;
    qint64 reported = 0;
    while (reader.next(record)) {
        ++list.records;
        AdifContact contact = readAdifContact(record, AdifContactReading::Every);
        lookup.reset();
        AdifPlacement placement =
            placeAdifContact(contact, options.confirmedBy, lookupOrNone, rows);
        const bool confirmed = placement.kind != AdifPlacement::Kind::NotConfirmed;
        if (!confirmed)
            placement = placeAsConfirmed(contact, options.confirmedBy, lookupOrNone, rows);
        if (placement.kind == AdifPlacement::Kind::Placed &&
            (placement.entityRow != 0 || placement.zoneRow != 0)) {
            ++list.usableContacts;
            collector.add(record, contact, placement, confirmed);
        }
        if (reader.bytesRead() != reported)
            report(reported = reader.bytesRead());
    }
    if (!reader.foundField())
        throw QuorvelError(QuorvelError::Kind::Format,
                           QStringLiteral("Plik nie zawiera danych w formacie ADIF!"), adifFile);
    list.slotList = collector.result();
    sortSlots(list.slotList);
    for (const ChaseSlot& slot : list.slotList)
        list.points[size_t(slot.state)] += slot.points;
    report(reader.bytesRead());
    return list;
}

int moveChaseSlotsIntoLog(std::span<const ChaseSlot> chosen, LogTable& table) {
    int changed = 0;
    for (const ChaseSlot& slot : chosen) {
        if (slot.contacts.empty() || !isValidBand(slot.band) || slot.row < 1 ||
            slot.row > LogTable::kRowCount)
            continue;
        const std::string& call = slot.contacts.front().call;
        if (slot.state == ChaseState::Ready) {
            AdifPlacement placement;
            placement.kind = AdifPlacement::Kind::Placed;
            placement.band = slot.band;
            (slot.kind == ChaseSlotKind::Zone ? placement.zoneRow : placement.entityRow) = slot.row;
            const AdifRecordOutcome outcome = applyAdifPlacement(placement, call, table);
            changed += outcome.entityFilled + outcome.zoneFilled;
        } else if (slot.state == ChaseState::Upgrade) {
            LogRow& row = table.row(slot.row);
            if (row.isUnverified(slot.band) && row.call(slot.band) == slot.currentCall &&
                call != slot.currentCall) {
                row.call(slot.band) = call;
                ++changed;
            }
        }
    }
    return changed;
}
