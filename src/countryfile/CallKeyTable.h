// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Where a call sign is: its DXCC entity number and CQ zone.
struct CallLocation {
    int dxcc = 0;
    int cqZone = 0;
    bool operator==(const CallLocation&) const = default;
};

// Prefixes and calls of the country file with where they are. An import looks up every
// confirmed call several times (each prefix length, the pieces around a "/"), and most of those
// look-ups find nothing. So keys of up to 16 characters, all but a handful, sit in one
// open-addressed array of their own bytes, reached through a bit filter small enough to stay
// in the processor's cache: a key the filter does not know costs no read of the array, and one
// it knows reads one or two neighbouring slots and compares two words, without hashing a string
// or following a pointer. Longer keys are kept aside.
class CallKeyTable {
public:
    // The first value given for a key is the one kept.
    void insert(std::string_view key, CallLocation location);
    // Makes room for `keys` keys at once, instead of growing step by step.
    void reserve(size_t keys);
    const CallLocation* find(std::string_view key) const;
    // The location of the longest key that `text` begins with, of at most `maxLength`
    // characters, or null. Lengths beyond the longest key are not tried.
    const CallLocation* findLongestPrefix(std::string_view text, size_t maxLength = SIZE_MAX) const;
    size_t size() const { return m_count + m_long.size(); }

private:
    static constexpr size_t kInlineKey = 16;
    static constexpr size_t kMinSlots = 64; // one word of filter
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::uint8_t length = 0; // 0: an empty slot
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        CallLocation location;
    };

    static Key keyOf(std::string_view text);
    static std::uint64_t hashOf(const Key& key);
    size_t home(std::uint64_t hash) const { return size_t(hash) & (m_slots.size() - 1); }
    size_t filterBit(std::uint64_t hash) const;
    bool mayHold(std::uint64_t hash) const;
    const CallLocation* findInline(const Key& wanted) const;
    void place(const Slot& slot);
    bool roomFor(size_t keys) const;
    void grow();
    void rehash(size_t slotCount);

    std::vector<Slot> m_slots;
    std::vector<std::uint64_t> m_filter; // 8 bits a slot
    size_t m_count = 0;
    size_t m_longestKey = 0;
    std::unordered_map<std::string, CallLocation> m_long;
};
