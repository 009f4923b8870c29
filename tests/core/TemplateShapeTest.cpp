// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/LogHeader.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The template delivered with the program: the log layout every new log starts from.
std::vector<std::string> templateLines() {
    const std::string bytes = readBytes(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // ASSERT_NE needs a function returning void, so the check is an EXPECT followed by a
        // break. Without the break, npos + 2 would wrap round to 1 and the loop would start again
        // near the beginning.
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(Template, HasTheShapeTheProgramReliesOn) {
    const std::vector<std::string> lines = templateLines();
    // One header, 400 entity slots and 40 zone rows. It must hold before the lines are indexed
    // below, hence the ASSERT.
    ASSERT_EQ(lines.size(), 441u);
    EXPECT_EQ(lines[0], logHeader());

    std::set<int> numbers;
    std::set<std::string> prefixes;
    for (int row = 1; row <= 400; ++row) {
        const std::string& line = lines[size_t(row)];
        const LogRow parsed = parseLogLine(line, true);
        // Lines were split at CR LF, so a lone LF would still be inside one.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(toCp1250(toUnicode(line)), line) << "row " << row << " is Windows-1250";
        // Rows 396 to 400 are spare slots without an entity, so the label checks below do not
        // apply to them.
        if (row > 395) {
            EXPECT_EQ(line[4], ';') << "row " << row << " is an empty slot";
            continue;
        }
        EXPECT_TRUE(parsed.isUsedSlot()) << row;
        EXPECT_TRUE(parsed.status() == ' ' || parsed.status() == 'D') << row;
        EXPECT_EQ(parsed.label()[7], '|') << row;
        // insert() reports false for a value already present, so a repeated entity number or
        // prefix fails at its own row.
        EXPECT_TRUE(numbers.insert(std::stoi(trimmed(line.substr(0, 3)))).second) << row;
        EXPECT_TRUE(prefixes.insert(parsed.prefix()).second) << row;
    }
    EXPECT_EQ(numbers.size(), 395u);
    for (int zone = 1; zone <= 40; ++zone) {
        const LogRow parsed = parseLogLine(lines[size_t(400 + zone)], true);
        EXPECT_EQ(std::stoi(trimmed(parsed.prefix())), zone);
    }
}

} // namespace
