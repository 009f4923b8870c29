// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/SpotJudge.h"

#include "adif/AdifValues.h"
#include "core/Score.h"
#include "countryfile/CallSignLookup.h"

#include <algorithm>
#include <charconv>

int SpotValue::points() const {
    int sum = 0;
    for (const SpotSlot& slot : slotList())
        sum += slot.points;
    return sum;
}

bool SpotValue::fills(SpotSlotKind kind) const {
    const std::span<const SpotSlot> list = slotList();
    return std::any_of(list.begin(), list.end(),
                       [kind](const SpotSlot& slot) { return slot.kind == kind; });
}

Band spotBand(double frequencyKhz) {
    // The import reads FREQ in MHz as text: the same text goes through the same limits.
    std::array<char, 32> megahertz{};
    const auto [end, error] =
        std::to_chars(megahertz.data(), megahertz.data() + megahertz.size(), frequencyKhz / 1000);
    if (error != std::errc())
        return 0;
    const AdifBand band =
        bandFromFrequency(std::string_view(megahertz.data(), size_t(end - megahertz.data())));
    return band.kind == AdifBand::Kind::Contest ? band.band : 0;
}

SpotJudge::SpotJudge(CountryFile countries, EntityKeyTable keys)
    : m_countries(std::move(countries)), m_keys(std::move(keys)) {}

void SpotJudge::readLog(const LogTable& table) {
    m_entityRows = entityRows(m_keys, table);
}

SpotPlace SpotJudge::place(const ClusterSpot& spot) const {
    SpotPlace place{spotBand(spot.frequencyKhz), std::nullopt};
    if (place.band != 0)
        place.location = locateCallSign(m_countries, spot.call);
    return place;
}

SpotValue SpotJudge::value(const SpotPlace& place, const LogTable& table) const {
    SpotValue value;
    if (!place.canAddPoints())
        return value;
    value.band = place.band;
    const auto addIfEmpty = [&](SpotSlotKind kind, int row, int number, int points) {
        if (row != 0 && table.row(row).call(place.band).empty())
            value.slotArray[value.slotCount++] = {kind, row, number, points};
    };
    const int zone = place.location->cqZone;
    if (zone >= 1 && zone <= LogTable::kZoneCount)
        addIfEmpty(SpotSlotKind::Zone, LogTable::zoneRowNumber(zone), zone, kZonePoints);
    const int dxcc = place.location->dxcc;
    if (dxcc >= 0 && dxcc <= kMaxDxccNumber)
        addIfEmpty(SpotSlotKind::Entity, m_entityRows[size_t(dxcc)], dxcc, kEntityPoints);
    return value;
}

namespace {

std::string trimmedBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string spotSlotLabel(const SpotSlot& slot, const LogTable& table) {
    if (slot.kind == SpotSlotKind::Zone)
        return "strefa " + std::to_string(slot.number);
    const LogRow& row = table.row(slot.row);
    const std::string prefix = trimmedBlanks(row.prefix());
    const std::string name = trimmedBlanks(row.name());
    return prefix.empty() || name.empty() ? prefix + name : prefix + ' ' + name;
}
