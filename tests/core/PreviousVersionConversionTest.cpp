#include "core/PreviousVersionConversion.h"
#include "common/TestFiles.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(PreviousVersionRowMap, TakesEveryOldRowOnce) {
    const auto& map = PreviousVersionRowMap();
    std::set<int> taken;
    for (size_t n = 0; n < map.size(); ++n)
        if (map[n] != 0) {
            EXPECT_TRUE(taken.insert(map[n]).second) << "old row " << map[n] << " taken twice";
        }
    EXPECT_EQ(taken.size(), 393u);
    EXPECT_EQ(*taken.begin(), 1);
    EXPECT_EQ(*taken.rbegin(), 393);
    EXPECT_EQ(map[0], 2);
    EXPECT_EQ(map[212], 0);
    EXPECT_EQ(map[367], 0);
    EXPECT_EQ(map[394], 393);
}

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
    void SetUp() override {
        std::string templateText = "header\r\n";
        for (int n = 1; n <= 395; ++n)
            templateText +=
                "  1; |N" + std::to_string(n) + "|New " + std::to_string(n) + ";;;;;;;;;;\r\n";
        for (int n = 396; n <= 400; ++n)
            templateText += "   ;;;;;;;;;;;\r\n";
        for (int z = 1; z <= 40; ++z)
            templateText += "   ; |" + std::to_string(z) + "|zone;;;;;;;;;;\r\n";
        writeBytes(templatePath(), templateText);
    }

    std::string oldLog(int namedRows, const char* header = "Znak;call-80m;date-80m;weryf-80m") {
        std::string text = std::string(header) + "\r\n";
        for (int k = 1; k <= namedRows; ++k) {
            const std::string id = std::to_string(k);
            text += " |O" + id + "|Old;C" + id + ";1999-01-01;V" + id + ";;;;;;;;;;K" + id +
                    ";2001-02-02;\r\n";
        }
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
    writeBytes(logPath() + "~", "stale backup");
    int announced = 0;
    const LoadedLog log = LoadLog(logPath(), templatePath(), [&] { ++announced; });

    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log.converted);
    EXPECT_EQ(readBytes(logPath() + "~"), old);
    const std::string converted = readBytes(logPath());
    EXPECT_EQ(converted.substr(0, converted.find("\r\n")), kConvertedLogHeader);

    const LogTable& table = log.table;
    EXPECT_EQ(trimRight(table.row(1).label()), " |N1|New 1");
    EXPECT_EQ(table.row(1).call(1), "C2"); // new row 1 takes old row 2
    EXPECT_EQ(table.row(1).verification(1), "V2");
    EXPECT_EQ(table.row(1).call(5), "K2");
    EXPECT_EQ(table.row(1).verification(5), "");
    EXPECT_EQ(table.row(2).call(1), "C339");
    for (const int fresh : {213, 368}) {
        EXPECT_EQ(trimRight(table.row(fresh).label()),
                  " |N" + std::to_string(fresh) + "|New " + std::to_string(fresh));
        for (int cell = 1; cell <= 10; ++cell)
            EXPECT_EQ(table.row(fresh).cells[size_t(cell)], "") << fresh;
    }
    // The last five empty slots come over unchanged, the zones with their dates dropped.
    EXPECT_EQ(table.row(396).cells[10], ";;;;;3");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).label().substr(0, 13), " |7|old zone ");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).call(1), "Z7");
    EXPECT_EQ(table.row(LogTable::zoneRowNumber(7)).verification(1), "VZ");
}

TEST_F(Conversion, HeaderTestIgnoresCaseAndConvertedLogIsNotConvertedAgain) {
    writeBytes(logPath(), oldLog(393, "ZNAK;CALL-80M;Date-80M"));
    (void)LoadLog(logPath(), templatePath());
    const std::string once = readBytes(logPath());
    int announced = 0;
    const LoadedLog again = LoadLog(logPath(), templatePath(), [&] { ++announced; });
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(again.converted);
    EXPECT_EQ(readBytes(logPath()), once);
}

TEST_F(Conversion, TooFewOldRowsLeavesTheLogUnchanged) {
    const std::string old = oldLog(392);
    writeBytes(logPath(), old);
    EXPECT_THROW((void)LoadLog(logPath(), templatePath()), QuorvelError);
    EXPECT_EQ(readBytes(logPath()), old);
    EXPECT_EQ(readBytes(logPath() + "~"), old);
}

TEST_F(Conversion, BackupIsAByteCopyWithTheLogsPermissionsNeverWrittenThroughALink) {
    // Bytes the line reader would change: a lone CR, a line without its end.
    const std::string old = oldLog(393) + "tail\rwithout end";
    writeBytes(logPath(), old);
    ASSERT_TRUE(QFile::setPermissions(logPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QString unrelated = m_dir.filePath("unrelated.txt");
    writeBytes(unrelated, "someone else's file");
    ASSERT_TRUE(QFile::link(unrelated, logPath() + "~"));

    (void)LoadLog(logPath(), templatePath());

    EXPECT_EQ(readBytes(logPath() + "~"), old);
    EXPECT_FALSE(QFileInfo(logPath() + "~").isSymLink());
    const QFile::Permissions backup = QFile::permissions(logPath() + "~");
    EXPECT_TRUE(backup.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(backup &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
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
    EXPECT_FALSE(QFile::exists(logPath() + "~"));
}

} // namespace
