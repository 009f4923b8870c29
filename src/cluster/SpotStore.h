// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/Sighting.h"
#include "cluster/SpotJudge.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

// A sighting kept for the list, with where it would go, when it came (milliseconds of a
// steady clock) and what it adds to the log as last judged.
struct StoredSpot {
    Sighting sighting;
    SpotPlace place;
    std::int64_t receivedMs = 0;
    SpotValue value;
};

// The sightings of the last hours that could add points, newest first: one per identity (call
// and band: a new sighting of a station replaces its older one), at most `capacity` of them,
// none older than `maxAgeMs`. However long the program runs, the store never holds more.
class SpotStore {
public:
    static constexpr size_t kDefaultCapacity = 5000;
    static constexpr std::int64_t kDefaultMaxAgeMs = 3LL * 60 * 60 * 1000;

    explicit SpotStore(size_t capacity = kDefaultCapacity,
                       std::int64_t maxAgeMs = kDefaultMaxAgeMs);

    // Keeps a sighting whose place can add points (others never will); true when its
    // identity was not yet kept.
    bool add(Sighting sighting, SpotPlace place, std::int64_t nowMs, SpotValue value = {});
    // Forgets the sightings older than the store keeps.
    void dropOld(std::int64_t nowMs);
    void clear();
    // Places every kept sighting again (another country file, other template numbers); one
    // that can no longer add points is forgotten.
    template <typename PlaceOf> void placeAgain(PlaceOf&& placeOf);
    // Forgets the kept sightings `drop` returns true for.
    template <typename Drop> void removeIf(Drop&& drop) {
        m_spots.remove_if(drop);
        rebuildKeys();
    }
    // Judges every kept sighting's value again (the log changed).
    template <typename ValueOf> void valueAgain(ValueOf&& valueOf) {
        for (StoredSpot& stored : m_spots)
            stored.value = valueOf(stored.place);
    }

    size_t size() const { return m_spots.size(); }
    size_t capacity() const { return m_capacity; }
    std::int64_t maxAgeMs() const { return m_maxAgeMs; }
    // Newest first.
    const std::list<StoredSpot>& spots() const { return m_spots; }

private:
    static std::string keyOf(const StoredSpot& stored);
    void dropLast();
    void rebuildKeys();

    size_t m_capacity;
    std::int64_t m_maxAgeMs;
    std::list<StoredSpot> m_spots;
    std::unordered_map<std::string, std::list<StoredSpot>::iterator> m_byKey;
};

template <typename PlaceOf> void SpotStore::placeAgain(PlaceOf&& placeOf) {
    for (StoredSpot& stored : m_spots)
        stored.place = placeOf(stored.sighting);
    m_spots.remove_if([](const StoredSpot& stored) { return !stored.place.canAddPoints(); });
    rebuildKeys();
}
