// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/CallKeyTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Keys of every length around the 16 characters kept in the table's own array, many enough
// for it to grow several times, each found with its own location and only with its exact text.
TEST(CallKeyTable, FindsEveryKeyByItsExactText) {
    CallKeyTable table;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
    int inserted = 0;
    for (size_t length = 1; length <= 20; ++length)
        for (size_t start = 0; start + 1 < letters.size(); ++start) {
            std::string key;
            for (size_t i = 0; i < length; ++i)
                key += letters[(start + i * 7) % letters.size()];
            table.insert(key, {inserted, int(length)});
            ++inserted;
        }
    EXPECT_EQ(table.size(), size_t(inserted));
    int checked = 0;
    for (size_t length = 1; length <= 20; ++length)
        for (size_t start = 0; start + 1 < letters.size(); ++start) {
            std::string key;
            for (size_t i = 0; i < length; ++i)
                key += letters[(start + i * 7) % letters.size()];
            const CallLocation* found = table.find(key);
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(*found, (CallLocation{checked, int(length)})) << key;
            EXPECT_EQ(table.find(key + "#"), nullptr) << key; // no key holds "#"
            ++checked;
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
