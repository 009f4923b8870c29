// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifRecordImport.h"

#include "adif/AdifValues.h"
#include "adif/CallSignLookup.h"

namespace {

// The fields the import uses, first occurrence of each, by exact name.
struct ContactFields {
    const AdifField* call = nullptr;
    std::array<const AdifField*, 3> confirmations{}; // by ConfirmationSource
    const AdifField* band = nullptr;
    const AdifField* frequency = nullptr;
    const AdifField* dxcc = nullptr;
    const AdifField* zone = nullptr;
};

void keepFirst(const AdifField*& slot, const AdifField& field, std::string_view name) {
    if (slot == nullptr && isAdifName(field.name, name))
        slot = &field;
}

// Most fields of a record are none of these: their length and first letter rule them out
// before any name is compared.
ContactFields pickContactFields(const AdifRecord& record) {
    ContactFields picked;
    auto& [qsl, lotw, eqsl] = picked.confirmations;
    for (const AdifField& field : record.fields) {
        const char first = char(field.name.front() | 0x20);
        switch (field.name.size()) {
        case 3:
            if (first == 'c')
                keepFirst(picked.zone, field, "CQZ");
            break;
        case 4:
            if (first == 'c')
                keepFirst(picked.call, field, "CALL");
            else if (first == 'b')
                keepFirst(picked.band, field, "BAND");
            else if (first == 'd')
                keepFirst(picked.dxcc, field, "DXCC");
            else if (first == 'f')
                keepFirst(picked.frequency, field, "FREQ");
            break;
        case 8:
            if (first == 'q')
                keepFirst(qsl, field, "QSL_RCVD");
            break;
        case 13:
            if (first == 'l')
                keepFirst(lotw, field, "LOTW_QSL_RCVD");
            else if (first == 'e')
                keepFirst(eqsl, field, "EQSL_QSL_RCVD");
            break;
        default:
            break;
        }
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

bool acceptedBy(const AdifContact& contact, const std::array<bool, 3>& sources) {
    for (size_t source = 0; source < sources.size(); ++source)
        if (sources[source] && contact.confirmedBy[source])
            return true;
    return false;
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

AdifContact readAdifContact(const AdifRecord& record, AdifContactReading reading) {
    const ContactFields fields = pickContactFields(record);
    AdifContact contact;
    bool confirmed = false;
    for (size_t source = 0; source < fields.confirmations.size(); ++source) {
        contact.confirmedBy[source] =
            fields.confirmations[source] != nullptr &&
            isConfirmedQsl(trimAdifValue(fields.confirmations[source]->value));
        confirmed = confirmed || contact.confirmedBy[source];
    }
    contact.hasDxccField = fields.dxcc != nullptr;
    contact.hasZoneField = fields.zone != nullptr;
    // A contact no source confirms is never placed: the rest need not be read.
    if (!confirmed && reading == AdifContactReading::ConfirmedOnly)
        return contact;
    if (fields.band != nullptr) {
        contact.bandGiven = true;
        contact.band = readAdifBand(trimAdifValue(fields.band->value));
    } else if (fields.frequency != nullptr) {
        contact.band = bandFromFrequency(fields.frequency->value);
        contact.bandGiven = contact.band.kind != AdifBand::Kind::Invalid;
    }
    if (contact.band.kind != AdifBand::Kind::Contest)
        return contact;
    if (fields.call != nullptr)
        contact.call = logCallSign(fields.call->value, record.encoding);
    contact.dxccMissing = isEmptyValue(fields.dxcc);
    contact.zoneMissing = isEmptyValue(fields.zone);
    contact.dxcc = integerValue(fields.dxcc);
    contact.zone = integerValue(fields.zone);
    return contact;
}

const std::optional<CallLocation>& ContactLookup::locate(const AdifContact& contact) {
    if (!m_done) {
        m_done = true;
        m_location = m_countries ? locateCallSign(*m_countries, contact.call.call) : std::nullopt;
    }
    return m_location;
}

AdifPlacement placeAdifContact(const AdifContact& contact, const std::array<bool, 3>& sources,
                               ContactLookup* lookup, const EntityRowTable& entityRows) {
    AdifPlacement placement;
    if (!acceptedBy(contact, sources))
        return placement;
    placement.kind = AdifPlacement::Kind::OtherBand;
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
    const AdifImportOptions plain;
    return applyAdifPlacement(placeAdifContact(contact, plain.confirmedBy, nullptr, entityRows),
                              contact.call.call, table);
}
