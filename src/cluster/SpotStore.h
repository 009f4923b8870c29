// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/ClusterSpot.h"
#include "cluster/SpotJudge.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

// A spot kept for the list, with where it would go and when it came (milliseconds of a
// steady clock).
struct StoredSpot {
    ClusterSpot spot;
    SpotPlace place;
    std::int64_t receivedMs = 0;
};

// The spots of the last hours that could add points, newest first: one per call and band
// (a new spot of a station replaces its older one), at most `capacity` of them, none older
// than `maxAgeMs`. However long the program runs, the store never holds more.
class SpotStore {
public:
    static constexpr size_t kDefaultCapacity = 5000;
    static constexpr std::int64_t kDefaultMaxAgeMs = 3LL * 60 * 60 * 1000;

    explicit SpotStore(size_t capacity = kDefaultCapacity,
                       std::int64_t maxAgeMs = kDefaultMaxAgeMs);

    // Keeps a spot whose place can add points (others never will); true when its call was
    // not yet kept on that band.
    bool add(ClusterSpot spot, SpotPlace place, std::int64_t nowMs);
    // Forgets the spots older than the store keeps.
    void dropOld(std::int64_t nowMs);
    void clear();

    size_t size() const { return m_spots.size(); }
    size_t capacity() const { return m_capacity; }
    // Newest first.
    const std::list<StoredSpot>& spots() const { return m_spots; }

private:
    static std::string keyOf(const ClusterSpot& spot, Band band);
    void dropLast();

    size_t m_capacity;
    std::int64_t m_maxAgeMs;
    std::list<StoredSpot> m_spots;
    std::unordered_map<std::string, std::list<StoredSpot>::iterator> m_byKey;
};
