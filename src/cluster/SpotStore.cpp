// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/SpotStore.h"

SpotStore::SpotStore(size_t capacity, std::int64_t maxAgeMs)
    : m_capacity(capacity == 0 ? 1 : capacity), m_maxAgeMs(maxAgeMs) {}

std::string SpotStore::keyOf(const ClusterSpot& spot, Band band) {
    return spot.call + ' ' + char('0' + band);
}

bool SpotStore::add(ClusterSpot spot, SpotPlace place, std::int64_t nowMs) {
    if (!place.canAddPoints())
        return false;
    std::string key = keyOf(spot, place.band);
    const auto known = m_byKey.find(key);
    const bool isNew = known == m_byKey.end();
    if (!isNew) {
        m_spots.erase(known->second);
        m_byKey.erase(known);
    }
    m_spots.push_front({std::move(spot), place, nowMs});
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
    m_byKey.erase(keyOf(m_spots.back().spot, m_spots.back().place.band));
    m_spots.pop_back();
}
