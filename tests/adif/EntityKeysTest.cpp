// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/EntityKeys.h"
#include "core/LogFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The bytes live only as long as this function, so the returned table must hold its own copies of
// the keys.
EntityKeyTable keysFrom(const std::string& text) {
    QByteArray data(text.data(), qsizetype(text.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return LoadEntityKeys(buffer);
}

// The number before the first semicolon picks the entry and the text between the bars is the key.
// The header line, 551 (above the highest number, 550) and "abc" are skipped without stopping the
// lines after them.
TEST(LoadEntityKeys, TakesPrefixFieldByNumberAndSkipsWhatNamesNoEntity) {
    const EntityKeyTable keys = keysFrom("header\r\n"
                                         "230; |DL   |Germany;;;;;;;;;;\r\n"
                                         "  1; |VE   |Canada;;;;;;;;;;\n"
                                         "551; |XX   |Too high;;;;;;;;;;\r\n"
                                         "abc; |YY   |Not a number;;;;;;;;;;\r\n"
                                         " 17;;;;;;;;;;;\r\n"
                                         "  0;D|NOENT|Deleted;;;;;;;;;;\r\n"
                                         " 42; |AB\r\n");
    // The padding stays part of the key, as in the keys that entityRows() looks up below.
    EXPECT_EQ(keys[230], "DL   ");
    EXPECT_EQ(keys[1], "VE   ");
    EXPECT_EQ(keys[0], "NOENT");
    EXPECT_EQ(keys[42], "AB");
    EXPECT_EQ(keys[17], kNoEntityKey); // empty slot
    EXPECT_EQ(keys[2], kNoEntityKey);
}

TEST(LoadEntityKeys, ReadsOnlyTheEntitySlots) {
    std::string text = "header\r\n";
    // Uses up every entity slot with lines that have no key, so that the line for entity 7 is the
    // first one past them and must not be read.
    for (int slot = 1; slot <= LogTable::kEntitySlotCount; ++slot)
        text += "  5;;;;;;;;;;;\r\n";
    text += "  7; |ZONE |beyond the slots;;;;;;;;;;\r\n";
    EXPECT_EQ(keysFrom(text)[7], kNoEntityKey);
}

TEST(EntityRows, FirstRowWithTheKeyCaseCounting) {
    EntityKeyTable keys;
    // Entities not set below must count as having no key; rows[2] checks that such an entity gets
    // row 0.
    keys.fill(kNoEntityKey);
    keys[230] = "DL   ";
    keys[1] = "ve   ";
    keys[5] = "SP   ";
    LogTable table;
    // Rows 3 and 9 share a key, and the lower row must win.
    table.row(3) = parseLogLine("D|DL   |Germany old;;;;;;;;;;", false);
    table.row(9) = parseLogLine(" |DL   |Germany;;;;;;;;;;", false);
    table.row(10) = parseLogLine(" |VE   |Canada;;;;;;;;;;", false);
    table.row(LogTable::zoneRowNumber(1)) = parseLogLine(" |SP   |zone;;;;;;;;;;", false);
    const EntityRowTable rows = entityRows(keys, table);
    EXPECT_EQ(rows[230], 3); // a deleted entity is searched like any other
    // "ve" does not match "VE", and 0 stands for no row.
    EXPECT_EQ(rows[1], 0);
    EXPECT_EQ(rows[5], 0); // zone rows are no entities
    EXPECT_EQ(rows[2], 0);
}

} // namespace
