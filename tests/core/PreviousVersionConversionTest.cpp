// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PreviousVersionConversion.h"
#include "common/TestFiles.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/LogHeader.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The map is indexed by the new row less one and holds the old row, or 0 where there is none. So
// map[0] == 2 means that new row 1 takes old row 2, and map[212] == 0 that new row 213 starts
// empty.
TEST(PreviousVersionRowMap, TakesEveryOldRowOnce) {
    const auto& map = PreviousVersionRowMap();
    std::set<int> taken;
    for (size_t n = 0; n < map.size(); ++n)
        if (map[n] != 0) {
            // insert() reports false for a number already in the set, which would mean one old row
            // copied to two new ones.
            EXPECT_TRUE(taken.insert(map[n]).second) << "old row " << map[n] << " taken twice";
        }
    // 393 different numbers with 1 as the smallest and 393 as the largest leave no gap, so no old
    // row is lost. The two zeros make up the difference to the 395 new rows.
    EXPECT_EQ(taken.size(), 393u);
    EXPECT_EQ(*taken.begin(), 1);
    EXPECT_EQ(*taken.rbegin(), 393);
    EXPECT_EQ(map[0], 2);
    EXPECT_EQ(map[212], 0);
    EXPECT_EQ(map[367], 0);
    EXPECT_EQ(map[394], 393);
}

// The row map as a list of "new rows:old rows" items, a range standing for consecutive rows
// taken one for one; "none" marks an entity the previous version did not have.
constexpr const char* kRowMapItems =
    "1:2, 2:339, 3:1, 4-24:3-23, 25:386, 26-29:24-27, 30:379, 31-40:28-37, 41:341, "
    "42:38, 43:340, 44-49:39-44, 50-51:342-343, 52-61:45-54, 62:344, 63:55, 64:345, "
    "65-74:56-65, 75-76:346-347, 77:66, 78:69, 79-80:67-68, 81-86:70-75, 87:348, "
    "88-89:76-77, 90:79, 91:78, 92:82, 93:349, 94:81, 95:83, 96-98:350-352, "
    "99-107:84-92, 108:353, 109-116:93-100, 117:355, 118-129:101-112, 130:356, 131:113, "
    "132:115, 133-134:357-358, 135:114, 136-138:116-118, 139:359, 140-141:119-120, "
    "142:122, 143:121, 144:123, 145:360, 146:126, 147-148:124-125, 149-171:127-149, "
    "172-173:361-362, 174-182:150-158, 183-184:363-364, 185-186:159-160, 187:338, "
    "188-199:161-172, 200:365, 201:80, 202-207:175-180, 208:182, 209:181, "
    "210-212:183-185, 213:none, 214-219:186-191, 220-222:366-368, 223-234:192-203, "
    "235:369, 236-246:204-214, 247-250:372-375, 251-257:215-221, 258:257, "
    "259-266:222-229, 267:376, 268-269:230-231, 270-271:233-234, 272:232, "
    "273-279:235-241, 280:174, 281-295:242-256, 296-299:258-261, 300:377, "
    "301-313:262-274, 314:371, 315-317:275-277, 318:370, 319-320:278-279, 321:378, "
    "322-333:280-291, 334:380, 335:292, 336:381, 337:336, 338-339:382-383, 340:293, "
    "341-342:384-385, 343-344:387-388, 345-347:294-296, 348:173, 349-355:297-303, "
    "356:354, 357-362:304-309, 363:337, 364-367:310-313, 368:none, 369-375:314-320, "
    "376-378:389-391, 379-392:321-334, 393:392, 394:335, 395:393";

// Expands kRowMapItems into one old row (0 for none) per new row.
std::vector<int> expandedRowMap() {
    // Built separately from the map under test, and the list is checked while it is expanded, so a
    // slip in the list is reported with the item that holds it.
    std::vector<int> map;
    const QStringList items = QString::fromLatin1(kRowMapItems).split(QStringLiteral(", "));
    for (const QString& item : items) {
        const QStringList sides = item.split(QLatin1Char(':'));
        const QStringList newRows = sides.at(0).split(QLatin1Char('-'));
        // Without a dash the split gives a single part, so front() and back() are the same and
        // "1:2" is a range of one row.
        const int first = newRows.front().toInt();
        const int last = newRows.back().toInt();
        // Each item must start right after the rows already expanded. After "1:2, 2:339, 3:1" the
        // map has 3 entries, so the next item has to begin at 4; a gap or an overlap would shift
        // all rows after it.
        EXPECT_EQ(first, int(map.size()) + 1) << item.toStdString();
        const QStringList oldRows = sides.at(1).split(QLatin1Char('-'));
        const int oldFirst = oldRows.front() == QLatin1String("none") ? 0 : oldRows.front().toInt();
        if (oldFirst != 0) {
            // Both ranges must be equally long: for "4-24:3-23" the differences are 20 and 20.
            EXPECT_EQ(oldRows.back().toInt() - oldFirst, last - first) << item.toStdString();
        }
        // For "4-24:3-23" new row 4 gets 3 + 0 and new row 24 gets 3 + 20 = 23. An item with
        // "none" adds a 0 for its row.
        for (int n = first; n <= last; ++n)
            map.push_back(oldFirst == 0 ? 0 : oldFirst + (n - first));
    }
    return map;
}

TEST(PreviousVersionRowMap, EveryEntryIsTheOneOfTheMoveTable) {
    const std::vector<int> expected = expandedRowMap();
    const auto& map = PreviousVersionRowMap();
    // Stops the test on different sizes, because the loop below uses one index for both lists.
    ASSERT_EQ(expected.size(), map.size());
    for (size_t n = 0; n < map.size(); ++n)
        EXPECT_EQ(map[n], expected[n]) << "new row " << n + 1;
}

// The old row is five groups of call, date and verification, and the middle field of each group
// goes: 15 fields become 10. The empty verification after B stays as an empty field, so the later
// ones keep their places. Whatever follows the fifteenth field is passed on as it is.
TEST(PreviousVersionRow, DropsTheDateFields) {
    struct Case {
        std::string old;
        std::string expected;
    };
    for (const Case& c : {
             Case{"A;d;V;B;d;;C;;W;D;d;X;E;d;Y", "A;V;B;;C;W;D;X;E;Y"},
             Case{";;;;;;;;;;;;;;", ";;;;;;;;;"},
             Case{"A;d;V;B;d;;C;;W;D;d;X;E;d;Y;extra;", "A;V;B;;C;W;D;X;E;Y;extra;"},
             Case{"A;d", "A;d"}, // nothing left to drop: the rest stays
             Case{"", ""},
         })
        EXPECT_EQ(reshapePreviousVersionRow(c.old), c.expected) << c.old;
}

// A previous-version log and a template, made to the layouts the two versions use.
class Conversion : public testing::Test {
protected:
    // 395 is the number of rows the map covers; a test that needs more named rows writes the
    // template again.
    void SetUp() override { writeTemplate(395); }

    // A template with `namedRows` named entities, the empty slots up to 400, then the zones.
    void writeTemplate(int namedRows) const {
        std::string templateText = "header\r\n";
        for (int n = 1; n <= namedRows; ++n)
            templateText +=
                "  1; |N" + std::to_string(n) + "|New " + std::to_string(n) + ";;;;;;;;;;\r\n";
        for (int n = namedRows + 1; n <= 400; ++n)
            templateText += "   ;;;;;;;;;;;\r\n";
        for (int z = 1; z <= 40; ++z)
            templateText += "   ; |" + std::to_string(z) + "|zone;;;;;;;;;;\r\n";
        writeBytes(templatePath(), templateText);
    }

    // After the label come five groups of call, date and verification. C, a date and V fill the
    // first group; K and a date fill the start of the fifth, whose verification is empty. The row
    // number in each value shows later which old row it came from.
    std::string oldLog(int namedRows, const char* header = "Znak;call-80m;date-80m;weryf-80m") {
        std::string text = std::string(header) + "\r\n";
        for (int k = 1; k <= namedRows; ++k) {
            const std::string id = std::to_string(k);
            text += " |O" + id + "|Old;C" + id + ";1999-01-01;V" + id + ";;;;;;;;;;K" + id +
                    ";2001-02-02;\r\n";
        }
        // Seven unnamed rows fill the old log up to 400 when it has 393 named ones. The number at
        // the end of each tells them apart after the conversion.
        for (int k = 1; k <= 7; ++k)
            text += ";;;;;;;;;;;;;;;" + std::to_string(k) + "\r\n";
        for (int z = 1; z <= 40; ++z)
            text += " |" + std::to_string(z) + "|old zone;Z" + std::to_string(z) +
                    ";date;VZ;;;;;;;;;;;;\r\n";
        return text;
    }

    QString logPath() const { return m_dir.filePath("log.csv"); }
    QString templatePath() const { return m_dir.filePath("quorvel.csv"); }

    QTemporaryDir m_dir;
};

TEST_F(Conversion, MovesRowsToTheTemplateOrderAndKeepsABackup) {
    const std::string old = oldLog(393);
    writeBytes(logPath(), old);
    // A backup from an earlier time is already there. It has to be replaced, or the old log's only
    // copy would be lost when the log is rewritten.
    writeBytes(logPath() + "~", "stale backup");
    int announced = 0;
    // The callback counts how often a conversion is announced; a log already in the present layout
    // must not trigger it.
    const LoadedLog log = LoadLog(logPath(), templatePath(), [&] { ++announced; });

    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log.converted);
    EXPECT_EQ(readBytes(logPath() + "~"), old);
    const std::string converted = readBytes(logPath());
    EXPECT_EQ(converted.substr(0, converted.find("\r\n")), convertedLogHeader());

    const LogTable& table = log.table;
    EXPECT_EQ(trimRight(table.row(1).label()), " |N1|New 1");
    EXPECT_EQ(table.row(1).call(1), "C2"); // new row 1 takes old row 2
    EXPECT_EQ(table.row(1).verification(1), "V2");
    // K2 was in field 13 after the label, the call of the fifth group. With the dates dropped it
    // is the fifth call, and the date behind it must not turn up as the verification.
    EXPECT_EQ(table.row(1).call(5), "K2");
    EXPECT_EQ(table.row(1).verification(5), "");
    EXPECT_EQ(table.row(2).call(1), "C339");
    // The two new rows that have no old row: their labels come from the template and all ten cells
    // are empty.
    for (const int fresh : {213, 368}) {
        EXPECT_EQ(trimRight(table.row(fresh).label()),
                  " |N" + std::to_string(fresh) + "|New " + std::to_string(fresh));
        for (int cell = 1; cell <= 10; ++cell)
            EXPECT_EQ(table.row(fresh).cells[size_t(cell)], "") << fresh;
    }
    // The last five empty slots come over unchanged, the zones with their dates dropped.
    EXPECT_EQ(table.row(396).cells[10], ";;;;;3");
    // The words "old zone" show that zone labels come from the old log, unlike the labels of named
    // rows. The thirteenth character is a space that pads the label.
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).label().substr(0, 13), " |7|old zone ");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).call(1), "Z7");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).verification(1), "VZ");
}

TEST_F(Conversion, HeaderTestIgnoresCaseAndConvertedLogIsNotConvertedAgain) {
    // The header also stops after three columns, so an old log is recognised without the full list
    // of names.
    const std::string old = oldLog(393, "ZNAK;CALL-80M;Date-80M");
    writeBytes(logPath(), old);
    const LoadedLog first = LoadLog(logPath(), templatePath());
    EXPECT_TRUE(first.converted);
    EXPECT_EQ(readBytes(logPath() + "~"), old);
    EXPECT_EQ(first.table.row(2).call(1), "C339");
    const std::string once = readBytes(logPath());
    EXPECT_EQ(once.substr(0, once.find("\r\n")), convertedLogHeader());
    int announced = 0;
    // The first load rewrote the file with the new header. A second conversion would drop fields
    // that are no longer dates and move the rows again, so this load must leave the bytes alone.
    const LoadedLog again = LoadLog(logPath(), templatePath(), [&] { ++announced; });
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(again.converted);
    EXPECT_EQ(readBytes(logPath()), once);
}

TEST_F(Conversion, TemplateRowsAfterThe395thKeepTheirLabels) {
    // Two more named rows take the place of the first two unnamed slots, 396 and 397. The map ends
    // at 395, so they must get the template's labels and empty cells rather than the old unnamed
    // rows.
    writeTemplate(397);
    writeBytes(logPath(), oldLog(393));

    const LoadedLog log = LoadLog(logPath(), templatePath());

    EXPECT_TRUE(log.converted);
    EXPECT_EQ(log.table.row(395).call(1), "C393");
    for (const int extra : {396, 397}) {
        EXPECT_EQ(trimRight(log.table.row(extra).label()),
                  " |N" + std::to_string(extra) + "|New " + std::to_string(extra));
        for (int cell = 1; cell <= 10; ++cell)
            EXPECT_EQ(log.table.row(extra).cells[size_t(cell)], "") << extra;
    }
}

TEST_F(Conversion, TooFewOldRowsLeavesTheLogUnchanged) {
    // One named row short of the 393 that the map refers to.
    const std::string old = oldLog(392);
    writeBytes(logPath(), old);
    EXPECT_THROW((void)LoadLog(logPath(), templatePath()), QuorvelError);
    EXPECT_EQ(readBytes(logPath()), old);
    // The backup is made before the rows are checked, so it is there even though the conversion
    // was given up. The log itself is written only after the check.
    EXPECT_EQ(readBytes(logPath() + "~"), old);
}

TEST_F(Conversion, BackupIsAByteCopyWithTheLogsPermissionsNeverWrittenThroughALink) {
    // Bytes the line reader would change: a lone CR, a line without its end.
    const std::string old = oldLog(393) + "tail\rwithout end";
    writeBytes(logPath(), old);
    ASSERT_TRUE(QFile::setPermissions(logPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QString unrelated = m_dir.filePath("unrelated.txt");
    writeBytes(unrelated, "someone else's file");
    // Writing to the backup name through this link would overwrite the unrelated file. The link
    // itself has to be replaced by an ordinary file.
    if (!makeSymbolicLink(unrelated, logPath() + "~"))
        GTEST_SKIP() << kNoSymbolicLinks;

    (void)LoadLog(logPath(), templatePath());

    EXPECT_EQ(readBytes(logPath() + "~"), old);
    EXPECT_FALSE(QFileInfo(logPath() + "~").isSymLink());
    const QFile::Permissions backup = QFile::permissions(logPath() + "~");
    EXPECT_TRUE(backup.testFlags(QFile::ReadOwner | QFile::WriteOwner));
#ifndef Q_OS_WIN // Windows has no group and other bits: Qt derives them from the owner's.
    // The log was readable by its owner alone, and the copy must not open the same contents to
    // others.
    EXPECT_FALSE(backup &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
#endif
    EXPECT_EQ(readBytes(unrelated), "someone else's file");
}

TEST_F(Conversion, ALineLongerThanTheReaderKeepsIsRefusedBeforeAnythingIsWritten) {
    std::string old = oldLog(393);
    old.insert(old.find("C5;"), std::string(size_t(kMaxLineLength), 'X'));
    writeBytes(logPath(), old);
    try {
        (void)LoadLog(logPath(), templatePath());
        ADD_FAILURE() << "converted";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
        EXPECT_TRUE(error.userText().contains(QStringLiteral("wiersz 6"))) << error.what();
    }
    EXPECT_EQ(readBytes(logPath()), old);
    // Unlike a log with too few rows, this one is refused before the backup is made, as the line
    // is found while reading.
    EXPECT_FALSE(QFile::exists(logPath() + "~"));
}

} // namespace
