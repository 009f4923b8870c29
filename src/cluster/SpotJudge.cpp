// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/SpotJudge.h"

#include "adif/AdifValues.h"
#include "core/RowLabel.h"
#include "countryfile/CallSignLookup.h"

#include <algorithm>
#include <charconv>

namespace {

// Turns a sighting into a place (band, entity, zones), a place into the empty log slots it would
// fill, and those slots into text. place() depends on the sighting and the country file alone, so
// its result can be kept, while value() reads the log table and must be asked again after a
// change. The entity rows value() looks up are the ones readLog() took, so readLog() has to run
// first for each log.
bool isZoneNumber(int zone) {
    return zone >= 1 && zone <= LogTable::kZoneCount;
}

} // namespace

// Can be 0 although addsPoints() is true: when the one slot filled is a zone with several
// candidates.
int SpotValue::points() const {
    int sum = 0;
    for (const SpotSlot& slot : slotList())
        if (slot.isSure())
            sum += slot.points;
    return sum;
}

bool SpotValue::fills(SlotKind kind) const {
    const std::span<const SpotSlot> list = slotList();
    return std::any_of(list.begin(), list.end(),
                       [kind](const SpotSlot& slot) { return slot.kind == kind; });
}

// to_chars writes the shortest text that reads back as the same number, whatever the locale: 14074
// kHz is looked up as "14.074".
Band spotBand(double frequencyKhz) {
    // The import reads FREQ in MHz as text: the same text goes through the same limits.
    std::array<char, 32> megahertz{};
    const auto [end, error] =
        std::to_chars(megahertz.data(), megahertz.data() + megahertz.size(), frequencyKhz / 1000);
    if (error != std::errc())
        return 0;
    const AdifBand band =
        bandFromFrequency(std::string_view(megahertz.data(), size_t(end - megahertz.data())));
    // A band of any kind but Contest ends as 0, just like a frequency outside the limits.
    return band.kind == AdifBand::Kind::Contest ? band.band : 0;
}

SpotJudge::SpotJudge(CountryFile countries, EntityKeyTable keys)
    : m_countries(std::move(countries)), m_keys(std::move(keys)) {}

void SpotJudge::readLog(const LogTable& table) {
    m_entityRows = entityRows(m_keys, table);
}

SpotPlace SpotJudge::place(const Sighting& sighting) const {
    SpotPlace place{isValidBand(sighting.band) ? sighting.band : spotBand(sighting.frequencyKhz),
                    std::nullopt,
                    {}};
    // Without a band the location stays empty too, so canAddPoints() is false and the call lookup
    // is spared.
    if (place.band == 0)
        return place;
    place.location = locateCallSign(m_countries, sighting.call);
    if (!place.location || sighting.zonesFromGrid.empty())
        return place;
    // A grid speaks only for an entity that spans several zones, and only of its own zones
    // and its own land: a square on a border must not give the station a neighbour's zone.
    const int dxcc = place.location->dxcc;
    // The binary search below relies on these zones being in ascending order.
    const std::vector<int> own = m_countries.entityZones(dxcc);
    if (own.size() < 2)
        return place;
    for (const GridZone& found : sighting.zonesFromGrid) {
        const bool itsLand = found.dxcc == GridZone::kAnyEntity || found.dxcc == dxcc;
        if (itsLand && isZoneNumber(found.zone) &&
            std::binary_search(own.begin(), own.end(), found.zone))
            place.zonesFromGrid.push_back(found.zone);
    }
    // unique() removes equal neighbours only, hence the sort. Two squares in zone 4 must leave one
    // entry: value() takes more than one as an unsure zone. With own zones 3, 4, 5, found zones 4,
    // 3, 4, 14 end as 3, 4.
    std::sort(place.zonesFromGrid.begin(), place.zonesFromGrid.end());
    place.zonesFromGrid.erase(std::unique(place.zonesFromGrid.begin(), place.zonesFromGrid.end()),
                              place.zonesFromGrid.end());
    return place;
}

// Adds at most one zone slot and one entity slot, which is what slotArray has room for.
SpotValue SpotJudge::value(const SpotPlace& place, const LogTable& table) const {
    SpotValue value;
    if (!place.canAddPoints())
        return value;
    value.band = place.band;
    // Row 0 means the log has no row for it, so there is nothing to fill.
    const auto isEmpty = [&](int row) {
        return row != 0 && table.row(row).call(place.band).empty();
    };
    if (place.zonesFromGrid.size() > 1) {
        // Any of the zones may be the station's: wanted while one of them is empty.
        const auto empty =
            std::find_if(place.zonesFromGrid.begin(), place.zonesFromGrid.end(),
                         [&](int zone) { return isEmpty(LogTable::zoneRowNumber(zone)); });
        // With zones 3 and 4 possible, 3 filled and 4 empty, the slot points at the row of zone 4
        // and still lists both as choices.
        if (empty != place.zonesFromGrid.end())
            value.slotArray[value.slotCount++] = {SlotKind::Zone, LogTable::zoneRowNumber(*empty),
                                                  *empty, pointsFor(SlotKind::Zone),
                                                  place.zonesFromGrid};
    } else {
        const int zone =
            place.zonesFromGrid.empty() ? place.location->cqZone : place.zonesFromGrid.front();
        if (isZoneNumber(zone) && isEmpty(LogTable::zoneRowNumber(zone)))
            value.slotArray[value.slotCount++] = {
                SlotKind::Zone, LogTable::zoneRowNumber(zone), zone, pointsFor(SlotKind::Zone), {}};
    }
    const int dxcc = place.location->dxcc;
    // The DXCC number is an index into the row table, so it is checked before the access.
    if (dxcc >= 0 && dxcc <= kMaxDxccNumber && isEmpty(m_entityRows[size_t(dxcc)]))
        value.slotArray[value.slotCount++] = {
            SlotKind::Entity, m_entityRows[size_t(dxcc)], dxcc, pointsFor(SlotKind::Entity), {}};
    return value;
}

// An entity's label is read from the table, so pass the table the slot was judged against.
std::string spotSlotLabel(const SpotSlot& slot, const LogTable& table) {
    if (slot.kind == SlotKind::Entity)
        return shownRowLabel(table.row(slot.row));
    if (slot.isSure())
        return "strefa " + std::to_string(slot.number);
    std::string label = "strefa";
    for (size_t index = 0; index < slot.zoneChoices.size(); ++index)
        label += (index == 0 ? " " : " lub ") + std::to_string(slot.zoneChoices[index]);
    return label;
}

std::string spotSlotsText(const SpotValue& value, const LogTable& table) {
    std::string text;
    for (const SpotSlot& slot : value.slotList()) {
        if (!text.empty())
            text += ", ";
        text += spotSlotLabel(slot, table);
    }
    return text;
}
