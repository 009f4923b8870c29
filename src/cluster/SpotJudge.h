// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/EntityKeys.h"
#include "cluster/ClusterSpot.h"
#include "core/Band.h"
#include "core/LogTable.h"
#include "countryfile/CountryFile.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// Where a spot would go in the log: its band and the entity and zone of its call.
struct SpotPlace {
    Band band = 0;                        // 0: none of the five bands
    std::optional<CallLocation> location; // nullopt: the call maps to no entity (/MM, unknown)

    bool canAddPoints() const { return band != 0 && location.has_value(); }
    bool operator==(const SpotPlace&) const = default;
};

enum class SpotSlotKind { Zone, Entity };

// An empty slot of the log a spot would fill.
struct SpotSlot {
    SpotSlotKind kind = SpotSlotKind::Zone;
    int row = 0;    // log row 1..440
    int number = 0; // the CQ zone, or the DXCC entity number
    int points = 0; // kZonePoints or kEntityPoints

    bool operator==(const SpotSlot&) const = default;
};

// What a spot would add to the log now: the zone first, then the entity.
struct SpotValue {
    Band band = 0;
    std::array<SpotSlot, 2> slotArray{}; // ("slots" is a keyword macro of Qt)
    size_t slotCount = 0;

    std::span<const SpotSlot> slotList() const { return {slotArray.data(), slotCount}; }
    bool addsPoints() const { return slotCount > 0; }
    int points() const;
    bool fills(SpotSlotKind kind) const;
};

// The band of a frequency in kHz, by the same ADIF limits as the import's FREQ; 0 for any
// other frequency.
Band spotBand(double frequencyKhz);

// Judges spots against a log: the band from the frequency, the entity and zone from the call
// by the import's call-sign lookup on the country file, the entity's row by the template's
// entity numbers and the log's row labels.
class SpotJudge {
public:
    SpotJudge(CountryFile countries, EntityKeyTable keys);

    // Takes the entity rows of the log now open (its labels may differ from the last one's).
    void readLog(const LogTable& table);

    // Looked up once per spot; what it fills is asked again whenever the log changes.
    SpotPlace place(const ClusterSpot& spot) const;
    SpotValue value(const SpotPlace& place, const LogTable& table) const;

private:
    CountryFile m_countries;
    EntityKeyTable m_keys;
    EntityRowTable m_entityRows{};
};

// "strefa 13", or the entity row's prefix and name ("VP8 Falkland Is."), Windows-1250.
std::string spotSlotLabel(const SpotSlot& slot, const LogTable& table);
