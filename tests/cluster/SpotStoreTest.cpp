// SPDX-License-Identifier: GPL-3.0-or-later
// The spot store keeps one spot per call and band, the newest first, never more than its
// capacity and none older than its age: memory stays flat however long a cluster runs.
#include "cluster/SpotStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const SpotPlace kPoland20m{3, CallLocation{269, 15}};

Sighting spotOf(const std::string& call) {
    return sightingFromSpot({"SP3ABC", 14025.0, call, "CW", "1234Z"});
}

std::vector<std::string> calls(const SpotStore& store) {
    std::vector<std::string> result;
    for (const StoredSpot& stored : store.spots())
        result.push_back(stored.sighting.call);
    return result;
}

TEST(SpotStore, KeepsTheNewestSpotOfEachCallAndBand) {
    SpotStore store;
    EXPECT_TRUE(store.add(spotOf("SP1A"), kPoland20m, 0));
    EXPECT_TRUE(store.add(spotOf("SP2B"), kPoland20m, 1));
    SpotPlace on40m = kPoland20m;
    on40m.band = 2;
    EXPECT_TRUE(store.add(spotOf("SP1A"), on40m, 2));
    EXPECT_FALSE(store.add(spotOf("SP1A"), kPoland20m, 3)); // the same station again
    EXPECT_EQ(calls(store), (std::vector<std::string>{"SP1A", "SP1A", "SP2B"}));
    EXPECT_EQ(store.spots().front().receivedMs, 3);
    EXPECT_EQ(store.spots().front().place.band, 3);
}

TEST(SpotStore, PassesOverSpotsThatCanNeverAddPoints) {
    SpotStore store;
    EXPECT_FALSE(store.add(spotOf("VK2JJM"), SpotPlace{3, std::nullopt}, 0));        // no entity
    EXPECT_FALSE(store.add(spotOf("SP1A"), SpotPlace{0, CallLocation{269, 15}}, 0)); // 17 m
    EXPECT_EQ(store.size(), 0U);
}

TEST(SpotStore, ForgetsSpotsOlderThanItsAge) {
    SpotStore store(10, 1000);
    store.add(spotOf("SP1A"), kPoland20m, 0);
    store.add(spotOf("SP2B"), kPoland20m, 600);
    store.dropOld(1000);
    EXPECT_EQ(store.size(), 2U);
    store.add(spotOf("SP3C"), kPoland20m, 1500);
    EXPECT_EQ(calls(store), (std::vector<std::string>{"SP3C", "SP2B"}));
    store.dropOld(5000);
    EXPECT_EQ(store.size(), 0U);
}

TEST(SpotStore, KeepsSpotsForThreeHours) {
    constexpr std::int64_t kMinute = 60 * 1000;
    SpotStore store;
    store.add(spotOf("SP1A"), kPoland20m, 0);
    store.dropOld(3 * 60 * kMinute - kMinute);
    EXPECT_EQ(calls(store), std::vector<std::string>{"SP1A"});
    store.dropOld(3 * 60 * kMinute + kMinute);
    EXPECT_EQ(store.size(), 0U);
}

TEST(SpotStore, AFloodKeepsNoMoreThanTheCapacity) {
    SpotStore store(500);
    for (int i = 0; i < 100000; ++i) {
        store.add(spotOf("SP" + std::to_string(i)), kPoland20m, i);
        ASSERT_LE(store.size(), 500U);
    }
    EXPECT_EQ(store.spots().front().sighting.call, "SP99999");
    EXPECT_EQ(store.spots().back().sighting.call, "SP99500");
    // The index follows the list: a call pushed out is new again.
    EXPECT_TRUE(store.add(spotOf("SP0"), kPoland20m, 100000));
    EXPECT_FALSE(store.add(spotOf("SP99999"), kPoland20m, 100001));
    EXPECT_EQ(store.size(), 500U);
}

} // namespace
