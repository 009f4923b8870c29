// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CallKeyTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

CallKeyTable::Key CallKeyTable::keyOf(std::string_view text) {
    char bytes[kInlineKey] = {};
    std::memcpy(bytes, text.data(), text.size());
    Key key;
    std::memcpy(&key.low, bytes, sizeof key.low);
    std::memcpy(&key.high, bytes + sizeof key.low, sizeof key.high);
    key.length = std::uint8_t(text.size());
    return key;
}

std::uint64_t CallKeyTable::hashOf(const Key& key) {
    std::uint64_t mixed =
        (key.low ^ (key.high * 0x9E3779B97F4A7C15ULL) ^ key.length) * 0xBF58476D1CE4E5B9ULL;
    return mixed ^ (mixed >> 31);
}

// The filter takes the hash's high bits, the slots its low bits.
size_t CallKeyTable::filterBit(std::uint64_t hash) const {
    return size_t(hash >> 32) & (64 * m_filter.size() - 1);
}

bool CallKeyTable::mayHold(std::uint64_t hash) const {
    const size_t bit = filterBit(hash);
    return (m_filter[bit / 64] >> (bit % 64)) & 1U;
}

void CallKeyTable::place(const Slot& slot) {
    const std::uint64_t hash = hashOf(slot.key);
    size_t at = home(hash);
    while (m_slots[at].key.length != 0)
        at = (at + 1) & (m_slots.size() - 1);
    m_slots[at] = slot;
    const size_t bit = filterBit(hash);
    m_filter[bit / 64] |= std::uint64_t(1) << (bit % 64);
    ++m_count;
}

void CallKeyTable::reserve(size_t keys) {
    if (!roomFor(keys))
        rehash(std::max<size_t>(kMinSlots, std::bit_ceil(keys + keys / 2 + 1)));
}

// At most two thirds full: a miss the filter lets through still ends within a few slots, and
// the table of the country file's exact calls stays small enough to be set up quickly.
bool CallKeyTable::roomFor(size_t keys) const {
    return 3 * keys <= 2 * m_slots.size();
}

void CallKeyTable::grow() {
    rehash(std::max<size_t>(kMinSlots, 2 * m_slots.size()));
}

void CallKeyTable::rehash(size_t slotCount) {
    std::vector<Slot> old(slotCount);
    old.swap(m_slots);
    m_filter.assign(m_slots.size() / 8, 0); // 8 bits a slot, 12 a key or more
    m_count = 0;
    for (const Slot& slot : old)
        if (slot.key.length != 0)
            place(slot);
}

void CallKeyTable::insert(std::string_view key, CallLocation location) {
    if (key.empty())
        return;
    m_longestKey = std::max(m_longestKey, key.size());
    if (key.size() > kInlineKey) {
        m_long.try_emplace(std::string(key), location);
        return;
    }
    if (!roomFor(m_count + 1))
        grow();
    const Key wanted = keyOf(key);
    if (findInline(wanted) == nullptr)
        place({wanted, location});
}

const CallLocation* CallKeyTable::find(std::string_view key) const {
    if (key.empty())
        return nullptr;
    if (key.size() > kInlineKey) {
        const auto found = m_long.find(std::string(key));
        return found == m_long.end() ? nullptr : &found->second;
    }
    return m_slots.empty() ? nullptr : findInline(keyOf(key));
}

const CallLocation* CallKeyTable::findInline(const Key& wanted) const {
    const std::uint64_t hash = hashOf(wanted);
    if (!mayHold(hash))
        return nullptr;
    for (size_t at = home(hash); m_slots[at].key.length != 0; at = (at + 1) & (m_slots.size() - 1))
        if (m_slots[at].key == wanted)
            return &m_slots[at].location;
    return nullptr;
}

namespace {

// The bits of the first `count` bytes (0 to 8), in memory order, of a word read from memory.
std::uint64_t firstBytes(size_t count) {
    if (count == 0)
        return 0;
    if (count >= 8)
        return ~std::uint64_t(0);
    if constexpr (std::endian::native == std::endian::little)
        return (std::uint64_t(1) << (8 * count)) - 1;
    else
        return ~std::uint64_t(0) << (8 * (8 - count));
}

} // namespace

const CallLocation* CallKeyTable::findLongestPrefix(std::string_view text, size_t maxLength) const {
    size_t length = std::min({text.size(), maxLength, m_longestKey});
    for (; length > kInlineKey; --length)
        if (const CallLocation* found = find(text.substr(0, length)))
            return found;
    if (length == 0 || m_slots.empty())
        return nullptr;
    // Each shorter prefix is the longer one's key with its last byte cleared: the call is
    // copied into a key once, not once for every length.
    const Key whole = keyOf(text.substr(0, length));
    for (; length > 0; --length) {
        const Key prefix{whole.low & firstBytes(length),
                         whole.high & firstBytes(length > 8 ? length - 8 : 0),
                         std::uint8_t(length)};
        if (const CallLocation* found = findInline(prefix))
            return found;
    }
    return nullptr;
}
