// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CallKeyTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";

// A key of `length` characters of kLetters, taken from `start` in steps of seven.
std::string generatedKey(size_t length, size_t start) {
    std::string key;
    for (size_t i = 0; i < length; ++i)
        key += kLetters[(start + i * 7) % kLetters.size()];
    return key;
}

// Keys of every length around the 16 characters kept in the table's own array, many enough
// for it to grow several times (or made room for at once, little or all), each found with its
// own location and only with its exact text.
TEST(CallKeyTable, FindsEveryKeyByItsExactText) {
    for (const size_t reserved : {size_t(0), size_t(1), size_t(2), size_t(720)}) {
        SCOPED_TRACE("room made for " + std::to_string(reserved));
        CallKeyTable table;
        table.reserve(reserved);
        int inserted = 0;
        for (size_t length = 1; length <= 20; ++length)
            for (size_t start = 0; start + 1 < kLetters.size(); ++start)
                table.insert(generatedKey(length, start), {inserted++, int(length)});
        EXPECT_EQ(table.size(), size_t(inserted));
        int checked = 0;
        for (size_t length = 1; length <= 20; ++length)
            for (size_t start = 0; start + 1 < kLetters.size(); ++start) {
                const std::string key = generatedKey(length, start);
                const CallLocation* found = table.find(key);
                ASSERT_NE(found, nullptr) << key;
                EXPECT_EQ(*found, (CallLocation{checked++, int(length)})) << key;
                EXPECT_EQ(table.find(key + "#"), nullptr) << key; // no key holds "#"
            }
    }
}

TEST(CallKeyTable, TheFirstLocationOfAKeyIsKept) {
    CallKeyTable table;
    const std::string longCall = "SV9/LY1DF/LGT/QRPP"; // beyond the 16 kept inline
    for (const std::string& key : {std::string("DL"), std::string("K1ABC/4"), longCall}) {
        table.insert(key, {230, 14});
        table.insert(key, {291, 5});
        ASSERT_NE(table.find(key), nullptr) << key;
        EXPECT_EQ(*table.find(key), (CallLocation{230, 14})) << key;
    }
    EXPECT_EQ(table.size(), 3u);
}

// Keys on both sides of the 8 bytes of a word and of the 16 kept inline.
TEST(CallKeyTable, FindsTheLongestKeyATextBeginsWith) {
    CallKeyTable table;
    const std::vector<std::string> keys = {
        "D", "DL", "DL1ABCDE", "DL1ABCDEF", "DL1ABCDEFGHIJKLM", "DL1ABCDEFGHIJKLMNOP"};
    for (size_t i = 0; i < keys.size(); ++i)
        table.insert(keys[i], {int(i), 0});
    const auto longest = [&](std::string_view text, size_t maxLength = 99) {
        const CallLocation* found = table.findLongestPrefix(text, maxLength);
        return found ? keys[size_t(found->dxcc)] : std::string("-");
    };
    EXPECT_EQ(longest("DX"), "D");
    EXPECT_EQ(longest("DL2X"), "DL");
    EXPECT_EQ(longest("DL1ABCDX"), "DL");
    EXPECT_EQ(longest("DL1ABCDE"), "DL1ABCDE");
    EXPECT_EQ(longest("DL1ABCDEX"), "DL1ABCDE");
    EXPECT_EQ(longest("DL1ABCDEFGHIJKLX"), "DL1ABCDEF");
    EXPECT_EQ(longest("DL1ABCDEFGHIJKLMN"), "DL1ABCDEFGHIJKLM");
    EXPECT_EQ(longest("DL1ABCDEFGHIJKLMNOPQ"), "DL1ABCDEFGHIJKLMNOP");
    EXPECT_EQ(longest("DL1ABCDEFGHIJKLMNOPQ", 18), "DL1ABCDEFGHIJKLM");
    EXPECT_EQ(longest("DL1ABCDE", 3), "DL");
    EXPECT_EQ(longest("XDL"), "-");
    EXPECT_EQ(longest(""), "-");
    EXPECT_EQ(CallKeyTable().findLongestPrefix("DL", 2), nullptr);
}

TEST(CallKeyTable, FindsNothingWhereNothingFits) {
    CallKeyTable table;
    EXPECT_EQ(table.find("DL"), nullptr); // empty table
    table.insert("DL", {230, 14});
    table.insert("", {1, 1}); // no key: ignored
    EXPECT_EQ(table.size(), 1u);
    for (const char* absent : {"", "D", "DL1", "dl", "LD", "SV9/LY1DF/LGT/QRPP"})
        EXPECT_EQ(table.find(absent), nullptr) << absent;
    EXPECT_EQ(table.find(std::string("DL\0", 3)), nullptr); // a NUL is part of the text
}

} // namespace
