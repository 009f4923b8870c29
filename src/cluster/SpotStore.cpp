// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/SpotStore.h"

#include "cluster/SpotIdentity.h"

// Keeps sightings in a list, newest first, and a map from identity to list position; both must
// change together. The map can hold list iterators because they survive the insertion and removal
// of other elements. Old entries are dropped from the back, which needs a clock that never runs
// backwards. A capacity of 0 becomes 1, or add() would drop what it just stored.
SpotStore::SpotStore(size_t capacity, std::int64_t maxAgeMs)
    : m_capacity(capacity == 0 ? 1 : capacity), m_maxAgeMs(maxAgeMs) {}

std::string SpotStore::keyOf(const StoredSpot& stored) {
    return spotIdentity(stored.sighting.call, stored.place.band);
}

bool SpotStore::add(Sighting sighting, SpotPlace place, std::int64_t nowMs, SpotValue value) {
    if (!place.canAddPoints())
        return false;
    // Built before the sighting and the place are moved from.
    std::string key = spotIdentity(sighting.call, place.band);
    const auto known = m_byKey.find(key);
    const bool isNew = known == m_byKey.end();
    if (!isNew) {
        m_spots.erase(known->second);
        m_byKey.erase(known);
    }
    m_spots.push_front({std::move(sighting), std::move(place), nowMs, value});
    m_byKey.emplace(std::move(key), m_spots.begin());
    while (m_spots.size() > m_capacity)
        dropLast();
    dropOld(nowMs);
    return isNew;
}

void SpotStore::dropOld(std::int64_t nowMs) {
    while (!m_spots.empty() && nowMs - m_spots.back().receivedMs > m_maxAgeMs)
        dropLast();
}

void SpotStore::clear() {
    m_spots.clear();
    m_byKey.clear();
}

void SpotStore::dropLast() {
    // The key is read from the last element, so the map entry goes first.
    m_byKey.erase(keyOf(m_spots.back()));
    m_spots.pop_back();
}

void SpotStore::rebuildKeys() {
    // A band placed anew may make two kept sightings one identity: the newer one stays.
    m_byKey.clear();
    for (auto it = m_spots.begin(); it != m_spots.end();) {
        if (m_byKey.emplace(keyOf(*it), it).second)
            ++it;
        else
            it = m_spots.erase(it);
    }
}
