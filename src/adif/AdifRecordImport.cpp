#include "adif/AdifRecordImport.h"

#include "adif/AdifValues.h"
#include "adif/CallSign.h"

#include <optional>

namespace {

// The fields the import uses, first occurrence of each, by exact name.
struct ContactFields {
    const AdifField* call = nullptr;
    const AdifField* qslReceived = nullptr;
    const AdifField* band = nullptr;
    const AdifField* dxcc = nullptr;
    const AdifField* zone = nullptr;
};

void keepFirst(const AdifField*& slot, const AdifField& field, std::string_view name) {
    if (slot == nullptr && isAdifName(field.name, name))
        slot = &field;
}

// Most fields of a record are none of the five: their length and first letter rule them out
// before any name is compared.
ContactFields pickContactFields(const AdifRecord& record) {
    ContactFields picked;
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
            break;
        case 8:
            if (first == 'q')
                keepFirst(picked.qslReceived, field, "QSL_RCVD");
            break;
        default:
            break;
        }
    }
    return picked;
}

std::optional<long long> integerValue(const AdifField* field) {
    if (field == nullptr)
        return std::nullopt;
    return parseAdifInteger(trimAdifValue(field->value));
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

AdifRecordOutcome ImportAdifRecord(const AdifRecord& record, const EntityRowTable& entityRows,
                                   LogTable& table) {
    AdifRecordOutcome outcome;
    const ContactFields fields = pickContactFields(record);
    if (fields.qslReceived == nullptr || !isConfirmedQsl(trimAdifValue(fields.qslReceived->value)))
        return outcome;
    if (fields.band == nullptr)
        return outcome;
    const AdifBand band = readAdifBand(trimAdifValue(fields.band->value));
    if (band.kind == AdifBand::Kind::Invalid) {
        outcome.addError(kBandErrorPrefix);
        return outcome;
    }
    if (band.kind == AdifBand::Kind::Other)
        return outcome;
    const std::string call = fields.call ? ExtractCallSign(fields.call->value) : std::string();
    if (call.empty()) {
        outcome.addError(kCallErrorPrefix);
        return outcome;
    }

    const std::optional<long long> dxcc = integerValue(fields.dxcc);
    const int entityRow =
        dxcc && *dxcc >= 0 && *dxcc <= kMaxDxccNumber ? entityRows[size_t(*dxcc)] : 0;
    if (entityRow == 0)
        outcome.addError(kEntityErrorPrefix);
    else
        outcome.entityFilled = fillCall(table, entityRow, band.band, call);

    const std::optional<long long> zone = integerValue(fields.zone);
    if (!zone || *zone < 1 || *zone > LogTable::kZoneCount)
        outcome.addError(kZoneErrorPrefix);
    else
        outcome.zoneFilled = fillCall(table, LogTable::zoneRowNumber(int(*zone)), band.band, call);
    return outcome;
}
