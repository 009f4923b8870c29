// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/EntityKeys.h"
#include "cluster/ClusterSpot.h"
#include "cluster/Sighting.h"
#include "core/Band.h"
#include "core/LogTable.h"
#include "core/SlotKind.h"
#include "countryfile/CountryFile.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Where a sighting would go in the log: its band, the entity and zone of its call, and the
// zones its grid locator gave, if any (they decide the zone over the country file's, for an
// entity that spans several zones and among that entity's own zones).
struct SpotPlace {
    Band band = 0;                        // 0: none of the five bands
    std::optional<CallLocation> location; // nullopt: the call maps to no entity (/MM, unknown)
    std::vector<int> zonesFromGrid{};     // the sighting's that are the entity's zones

    bool canAddPoints() const { return band != 0 && location.has_value(); }
    bool operator==(const SpotPlace&) const = default;
};

// An empty slot of the log a sighting would fill.
struct SpotSlot {
    SlotKind kind = SlotKind::Zone;
    int row = 0;    // log row 1..440
    int number = 0; // the CQ zone, or the DXCC entity number
    int points = 0; // pointsFor(kind)
    // A zone that is not sure: the zones the station may be in (the first empty one is
    // `number`); empty for a sure zone and for an entity.
    std::vector<int> zoneChoices{};

    bool isSure() const { return zoneChoices.size() <= 1; }
    bool operator==(const SpotSlot&) const = default;
};

// What a sighting would add to the log now: the zone first, then the entity.
struct SpotValue {
    Band band = 0;
    std::array<SpotSlot, 2> slotArray{}; // ("slots" is a keyword macro of Qt)
    size_t slotCount = 0;

    std::span<const SpotSlot> slotList() const { return {slotArray.data(), slotCount}; }
    bool addsPoints() const { return slotCount > 0; }
    // The sure points: a zone that is not sure adds nothing here.
    int points() const;
    bool fills(SlotKind kind) const;
};

// The band of a frequency in kHz, by the same ADIF limits as the import's FREQ; 0 for any
// other frequency.
Band spotBand(double frequencyKhz);

// Judges sightings against a log: the band from the frequency (unless the source knew it), the
// entity and zone from the call by the import's call-sign lookup on the country file (a zone
// from the grid locator decides over the file's), the entity's row by the template's entity
// numbers and the log's row labels.
class SpotJudge {
public:
    SpotJudge(CountryFile countries, EntityKeyTable keys);

    // Takes the entity rows of the log now open (its labels may differ from the last one's).
    void readLog(const LogTable& table);

    // Looked up once per sighting; what it fills is asked again whenever the log changes.
    SpotPlace place(const Sighting& sighting) const;
    SpotPlace place(const ClusterSpot& spot) const { return place(sightingFromSpot(spot)); }
    SpotValue value(const SpotPlace& place, const LogTable& table) const;

private:
    CountryFile m_countries;
    EntityKeyTable m_keys;
    EntityRowTable m_entityRows{};
};

// "strefa 13", "strefa 3 lub 4" (not sure), or the entity row's shown label
// ("VP8 Falkland Is."), Windows-1250.
std::string spotSlotLabel(const SpotSlot& slot, const LogTable& table);
// The labels of all the slots of a value, "strefa 1, KL Alaska", Windows-1250.
std::string spotSlotsText(const SpotValue& value, const LogTable& table);
