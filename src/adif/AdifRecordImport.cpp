// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifRecordImport.h"

#include "adif/AdifValues.h"
#include "countryfile/CallSignLookup.h"

#include <cstdint>
#include <cstring>

namespace {

// The names the import reads, by their slot in ContactFields::found; slot 0 stands for none.
// The confirmation fields follow the order of ConfirmationSource.
enum Slot : std::uint8_t { kNone, kCall, kQsl, kLotw, kEqsl, kBand, kFrequency, kDxcc, kZone };
constexpr std::array<std::string_view, 9> kSlotNames{
    "", "CALL", "QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD", "BAND", "FREQ", "DXCC", "CQZ"};

// A record has some twenty fields and only a few are read. A field's length, first and last
// letter pick the one name it could be, so that most fields cost a table look-up and no
// branch the processor mispredicts; the name itself is compared only where they agree.
constexpr size_t kShortName = 16;
constexpr size_t nameKey(size_t size, char first) {
    return size * 32 + (static_cast<unsigned char>(first) & 31U);
}
constexpr auto kSlotOfKey = [] {
    std::array<std::uint8_t, kShortName * 32> slotOfKey{};
    for (std::uint8_t slot = 1; slot < kSlotNames.size(); ++slot) {
        const std::string_view name = kSlotNames[slot];
        slotOfKey.at(nameKey(name.size(), name.front())) = slot;
    }
    return slotOfKey;
}();

struct ContactFields {
    std::array<const AdifField*, kSlotNames.size()> found{}; // first occurrence of each
    const AdifField* field(Slot slot) const { return found[slot]; }
    const AdifField* confirmation(size_t source) const { return found[kQsl + source]; }
};

// Whether the `size` (1 to 16) bytes at `a` and at `b` are the same, compared as two words
// that overlap where needed: a call of memcmp for a name of a few letters costs more than
// the comparison itself.
bool sameBytes(const char* a, const char* b, size_t size) {
    const auto sameWords = [&]<typename Word>(Word) {
        Word a0, a1, b0, b1;
        std::memcpy(&a0, a, sizeof(Word));
        std::memcpy(&b0, b, sizeof(Word));
        std::memcpy(&a1, a + size - sizeof(Word), sizeof(Word));
        std::memcpy(&b1, b + size - sizeof(Word), sizeof(Word));
        return a0 == b0 && a1 == b1;
    };
    if (size >= 8)
        return sameWords(std::uint64_t());
    if (size >= 4)
        return sameWords(std::uint32_t());
    if (size >= 2)
        return sameWords(std::uint16_t());
    return a[0] == b[0];
}

// Whether a field's name, of the length of a slot's name, is that name: written in capitals as
// files nearly always have it, or in any other case.
bool isSlotName(std::string_view name, std::string_view slotName) {
    return sameBytes(name.data(), slotName.data(), slotName.size()) || isAdifName(name, slotName);
}

ContactFields pickContactFields(const AdifRecord& record) {
    ContactFields picked;
    for (const AdifField& field : record.fields) {
        const size_t size = field.name.size();
        if (size >= kShortName)
            continue;
        const std::uint8_t slot = kSlotOfKey[nameKey(size, field.name.front())];
        if (slot == kNone || ((field.name.back() ^ kSlotNames[slot].back()) & ~0x20) != 0)
            continue;
        if (picked.found[slot] == nullptr && isSlotName(field.name, kSlotNames[slot]))
            picked.found[slot] = &field;
    }
    return picked;
}

bool isEmptyValue(const AdifField* field) {
    return field == nullptr || trimAdifValue(field->value).empty();
}

std::optional<long long> integerValue(const AdifField* field) {
    if (field == nullptr)
        return std::nullopt;
    return parseAdifInteger(trimAdifValue(field->value));
}

int entityRowOf(std::optional<long long> dxcc, const EntityRowTable& entityRows) {
    return dxcc && *dxcc >= 0 && *dxcc <= kMaxDxccNumber ? entityRows[size_t(*dxcc)] : 0;
}

int zoneRowOf(std::optional<long long> zone) {
    return zone && *zone >= 1 && *zone <= LogTable::kZoneCount ? LogTable::zoneRowNumber(int(*zone))
                                                               : 0;
}

// Fills an empty call cell; a cell that holds a call sign keeps it.
bool fillCall(LogTable& table, int row, Band band, const std::string& call) {
    std::string& cell = table.row(row).call(band);
    if (!cell.empty())
        return false;
    cell = call;
    return true;
}

} // namespace

AdifContact readAdifContact(const AdifRecord& record, AdifContactReading reading,
                            QslRcvdMeaning qslRcvd) {
    const ContactFields fields = pickContactFields(record);
    AdifContact contact;
    for (const ConfirmationSource source : kAllConfirmationSources) {
        const AdifField* confirmation = fields.confirmation(size_t(source));
        if (confirmation != nullptr && isConfirmedQsl(trimAdifValue(confirmation->value)))
            contact.confirmedBy.set(source);
    }
    contact.countedUnder = contact.confirmedBy;
    if (qslRcvd == QslRcvdMeaning::Lotw && contact.confirmedBy.has(ConfirmationSource::Qsl)) {
        contact.confirmedBy.set(ConfirmationSource::Qsl, false);
        contact.confirmedBy.set(ConfirmationSource::Lotw);
        contact.countedUnder.set(ConfirmationSource::Lotw);
    }
    contact.hasDxccField = fields.field(kDxcc) != nullptr;
    contact.hasZoneField = fields.field(kZone) != nullptr;
    // A contact no source confirms is never placed: the rest need not be read.
    if (contact.confirmedBy.empty() && reading == AdifContactReading::ConfirmedOnly)
        return contact;
    if (const AdifField* band = fields.field(kBand)) {
        contact.bandGiven = true;
        contact.band = readAdifBand(trimAdifValue(band->value));
    } else if (const AdifField* frequency = fields.field(kFrequency)) {
        contact.band = bandFromFrequency(frequency->value);
        contact.bandGiven = contact.band.kind != AdifBand::Kind::Invalid;
    }
    if (contact.band.kind != AdifBand::Kind::Contest)
        return contact;
    if (const AdifField* call = fields.field(kCall))
        contact.call = logCallSign(call->value, record.encoding);
    contact.dxccMissing = isEmptyValue(fields.field(kDxcc));
    contact.zoneMissing = isEmptyValue(fields.field(kZone));
    contact.dxcc = integerValue(fields.field(kDxcc));
    contact.zone = integerValue(fields.field(kZone));
    return contact;
}

const std::optional<CallLocation>& ContactLookup::locate(const AdifContact& contact) {
    if (!m_done) {
        m_done = true;
        m_location = m_countries ? locateCallSign(*m_countries, contact.call.call) : std::nullopt;
    }
    return m_location;
}

AdifPlacement placeAdifContact(const AdifContact& contact, ContactLookup* lookup,
                               const EntityRowTable& entityRows) {
    AdifPlacement placement;
    if (!contact.bandGiven)
        return placement;
    placement.kind = AdifPlacement::Kind::Error;
    if (contact.band.kind == AdifBand::Kind::Invalid) {
        placement.addError(kBandErrorPrefix);
        return placement;
    }
    if (contact.band.kind == AdifBand::Kind::Other) {
        placement.kind = AdifPlacement::Kind::OtherBand;
        return placement;
    }
    if (contact.call.call.empty() || !contact.call.representable) {
        placement.addError(kCallErrorPrefix);
        return placement;
    }
    placement.kind = AdifPlacement::Kind::Placed;
    placement.band = contact.band.band;

    std::optional<long long> dxcc = contact.dxcc;
    std::optional<long long> zone = contact.zone;
    // A value in the record always wins over the lookup.
    if (lookup && (contact.dxccMissing || contact.zoneMissing)) {
        if (const std::optional<CallLocation>& location = lookup->locate(contact)) {
            if (contact.dxccMissing) {
                dxcc = location->dxcc;
                placement.entityByLookup = true;
            }
            if (contact.zoneMissing) {
                zone = location->cqZone;
                placement.zoneByLookup = true;
            }
        }
    }
    placement.entityRow = entityRowOf(dxcc, entityRows);
    if (placement.entityRow == 0) {
        placement.entityByLookup = false;
        placement.addError(kEntityErrorPrefix);
    }
    placement.zoneRow = zoneRowOf(zone);
    if (placement.zoneRow == 0) {
        placement.zoneByLookup = false;
        placement.addError(kZoneErrorPrefix);
    }
    return placement;
}

AdifRecordOutcome applyAdifPlacement(const AdifPlacement& placement, const std::string& call,
                                     LogTable& table) {
    AdifRecordOutcome outcome{placement};
    if (placement.kind != AdifPlacement::Kind::Placed)
        return outcome;
    if (placement.entityRow != 0) {
        outcome.entityFilled = fillCall(table, placement.entityRow, placement.band, call);
        outcome.entityAlreadyFilled = !outcome.entityFilled;
    }
    if (placement.zoneRow != 0) {
        outcome.zoneFilled = fillCall(table, placement.zoneRow, placement.band, call);
        outcome.zoneAlreadyFilled = !outcome.zoneFilled;
    }
    return outcome;
}

AdifRecordOutcome ImportAdifRecord(const AdifRecord& record, const EntityRowTable& entityRows,
                                   LogTable& table) {
    const AdifContact contact = readAdifContact(record);
    if (!contact.countsFor(AdifImportOptions().confirmedBy))
        return {};
    return applyAdifPlacement(placeAdifContact(contact, nullptr, entityRows), contact.call.call,
                              table);
}
