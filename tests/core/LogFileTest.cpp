// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogFile.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/FixedText.h"
#include "core/LogHeader.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The numbers in the names are indexes into the row's cells: the label is cell 0, followed by
// cells 1 to 10.
struct LineCase {
    const char* name;
    std::string line;
    bool templateLine;
    std::string label;
    std::string cell1;
    std::string cell9;
    std::string cell10;
};

// A label is padded to a fixed 32 characters, so a missing one compares equal to this and not to
// an empty string.
const std::string kBlankLabel(32, ' ');

class ParseLogLine : public testing::TestWithParam<LineCase> {};

// Cell 11 must stay empty in all cases, even when the line has more fields than the row has cells
// for.
TEST_P(ParseLogLine, FillsCells) {
    const LineCase& c = GetParam();
    const LogRow row = parseLogLine(c.line, c.templateLine);
    EXPECT_EQ(row.cells[0], c.label);
    EXPECT_EQ(row.cells[1], c.cell1);
    EXPECT_EQ(row.cells[9], c.cell9);
    EXPECT_EQ(row.cells[10], c.cell10);
    EXPECT_EQ(row.cells[11], "");
}

// In "Full" the label has 14 characters and gets 18 spaces to reach 32. A line without a separator
// goes whole into cell 10, and with 12 values after the label the last cell keeps "10;11;12",
// separators included, so surplus text is not lost.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLogLine,
    testing::Values(LineCase{"Full", " |SP   |Poland;SP1ABC;01-02-2024;;;;;;;SP9X;V", false,
                             " |SP   |Poland" + std::string(18, ' '), "SP1ABC", "SP9X", "V"},
                    LineCase{"NoSeparator", "just text", false, kBlankLabel, "", "", "just text"},
                    LineCase{"SurplusFieldsStayInLastCell", "L;1;2;3;4;5;6;7;8;9;10;11;12", false,
                             "L" + std::string(31, ' '), "1", "9", "10;11;12"},
                    LineCase{"LongLabelCut", std::string(40, 'x') + ";A;;;;;;;;;", false,
                             std::string(32, 'x'), "A", "", ""},
                    LineCase{"LongFieldCutTo255", "L;" + std::string(300, 'C') + ";;;;;;;;;", false,
                             "L" + std::string(31, ' '), std::string(255, 'C'), "", ""},
                    LineCase{"TemplateDropsFourCharacters", "230; |SP   |Poland;;;;;;;;;;", true,
                             " |SP   |Poland" + std::string(18, ' '), "", "", ""},
                    LineCase{"EmptyLine", "", false, kBlankLabel, "", "", ""}),
    namedBy(&LineCase::name));

// Gives an equal table on each call, so tests can compare a loaded table with a fresh one.
LogTable sampleTable() {
    LogTable table;
    // The row number goes into the label, so a row that is lost or shifted shows up in a
    // comparison.
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        table.row(row) = parseLogLine(" |P" + std::to_string(row) + "|Name;;;;;;;;;;", false);
    table.row(1).call(1) = "SP1ABC";
    table.row(1).verification(1) = "12-03-2025";
    // Cells are also filled in the middle and in the row of zone 40, reached through
    // zoneRowNumber, so that entity rows and zone rows both carry data.
    table.row(17).call(5) = "K1XYZ";
    table.row(LogTable::zoneRowNumber(40)).call(3) = "ZL2AA";
    table.row(LogTable::zoneRowNumber(40)).verification(3) = "ok";
    return table;
}

TEST(LogFile, WritesHeaderAndOneCrLfLinePerRow) {
    const std::string bytes = formatLog(sampleTable());
    // The byte EA is "ę" in Windows-1250, so this pins the code page as well as the wording.
    // Searching backwards from position 0 can only match at the very start.
    EXPECT_EQ(bytes.rfind("Prosz\xEA nie poprawiac tego recznie;Call-80m;Weryf-80m;call-40m;", 0),
              0u);
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_EQ(bytes[i - 1], '\r');
            ++lines;
        }
    // One header line and 440 rows.
    EXPECT_EQ(lines, 441u);
    // The line ends on both sides tie the match to a whole line. An empty row has ten separators
    // for its eleven cells; in row 1 two cells are filled, which leaves eight separators at the
    // end.
    EXPECT_NE(bytes.find("\r\n |P2|Name;;;;;;;;;;\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n |P1|Name;SP1ABC;12-03-2025;;;;;;;;\r\n"), std::string::npos);
}

// Reads the same table with CR LF and with bare LF line ends; the second form is made by deleting
// the carriage returns from the first.
TEST(LogFile, ReadsBackWhatItWrote) {
    for (const char* lineEnd : {"\r\n", "\n"}) {
        std::string bytes = formatLog(sampleTable());
        if (std::string(lineEnd) == "\n")
            std::erase(bytes, '\r');
        QByteArray data(bytes.data(), qsizetype(bytes.size()));
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        std::string header;
        // The header must be taken off first, because readLogRows starts at the device's current
        // position and would otherwise read the header as row 1.
        ASSERT_TRUE(readTextLine(buffer, header));
        EXPECT_EQ(header.find('\r'), std::string::npos);
        EXPECT_EQ(readLogRows(buffer, false), sampleTable()) << "line end " << lineEnd;
    }
}

// Each test gets a folder of its own, removed with the fixture. templatePath() only names the
// template; the file exists just in the tests that write it, and loading an ordinary log works
// without it.
class LogFileOnDisk : public testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString templatePath() const { return path("quorvel.csv"); }

    QTemporaryDir m_dir;
};

// Row 100 is the last one in the file and row 101 the first beyond it, so the pair checks the
// exact border between read and blank rows.
TEST_F(LogFileOnDisk, ShortFileGivesBlankRowsAfterItsEnd) {
    std::string bytes = "header\r\n";
    for (int row = 1; row <= 100; ++row)
        bytes += " |P|N;CALL;;;;;;;;;\r\n";
    writeBytes(path("short.csv"), bytes);
    const LoadedLog log = LoadLog(path("short.csv"), templatePath());
    EXPECT_EQ(log.table.row(100).call(1), "CALL");
    EXPECT_EQ(log.table.row(101).label(), kBlankLabel);
    EXPECT_EQ(log.table.row(101).call(1), "");
    EXPECT_FALSE(log.isTemplate);
    EXPECT_FALSE(log.converted);
}

TEST_F(LogFileOnDisk, MissingFileIsReportedAndNamed) {
    try {
        (void)LoadLog(path("none.csv"), templatePath());
        FAIL() << "no error";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), QuorvelError::Kind::MissingFile);
        // The message shows the path with the system's own separators, so the expected text has to
        // convert it in the same way.
        EXPECT_EQ(
            error.userText(),
            QStringLiteral("Brak pliku \"%1\".").arg(QDir::toNativeSeparators(path("none.csv"))));
    }
}

TEST_F(LogFileOnDisk, TemplateItselfLoadsAsNewLog) {
    writeBytes(templatePath(), "header\r\n230; |SP   |Poland;;;;;;;;;;\r\n");
    const LoadedLog log = LoadLog(templatePath(), templatePath());
    // The log path equals the template path, and this alone makes the load drop the four
    // characters "230;" before the label.
    EXPECT_TRUE(log.isTemplate);
    EXPECT_EQ(log.table.row(1).label(), " |SP   |Poland" + std::string(18, ' '));
}

struct SpellingCase {
    const char* name;
    // Makes another name for the file `target` in the folder `dir` and returns it.
    std::function<QString(const QString& dir, const QString& target)> otherName;
};

// The parameter comes in through WithParamInterface because LogFileOnDisk already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class TemplateSpelledOtherwise : public LogFileOnDisk,
                                 public testing::WithParamInterface<SpellingCase> {};

// Read as a log, the template's entity numbers would become labels and its names calls.
TEST_P(TemplateSpelledOtherwise, StillLoadsAsNewLog) {
    writeBytes(templatePath(), "header\r\n230; |SP   |Poland;;;;;;;;;;\r\n");
    // The string_view makes this compare the text and not two pointers. Only the symbolic link
    // case may be skipped, as some systems or accounts cannot make one.
    if (GetParam().name == std::string_view("SymbolicLink") && !systemMakesSymbolicLinks())
        GTEST_SKIP() << kNoSymbolicLinks;
    const QString other = GetParam().otherName(m_dir.path(), templatePath());
    ASSERT_FALSE(other.isEmpty());
    const LoadedLog log = LoadLog(other, templatePath());
    EXPECT_TRUE(log.isTemplate);
    EXPECT_EQ(log.table.row(1).label(), " |SP   |Poland" + std::string(18, ' '));
    // Read as a plain log, the line would give the label "230" and put " |SP   |Poland" here.
    EXPECT_EQ(log.table.row(1).call(1), "");
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemplateSpelledOtherwise,
    testing::Values(
        SpellingCase{"SymbolicLink",
                     [](const QString& dir, const QString& target) {
                         const QString link = dir + "/link.csv";
                         return makeSymbolicLink(target, link) ? link : QString();
                     }},
        SpellingCase{"HardLink",
                     [](const QString& dir, const QString& target) {
                         // A hard link has no target path to resolve, so comparing cleaned or
                         // canonical paths is not enough to recognise this case: the two names
                         // share only the file itself.
                         const QString link = dir + "/hard.csv";
                         return makeHardLink(target, link) ? link : QString();
                     }},
        SpellingCase{"DotSegment",
                     [](const QString& dir, const QString&) { return dir + "/./quorvel.csv"; }},
        SpellingCase{"ParentSegment",
                     [](const QString& dir, const QString&) {
                         // The folder must really exist, since POSIX systems look up "sub" before
                         // they follow the "..".
                         return QDir(dir).mkdir("sub") ? dir + "/sub/../quorvel.csv" : QString();
                     }},
        SpellingCase{"DoubledSlash",
                     [](const QString& dir, const QString&) { return dir + "//quorvel.csv"; }}),
    namedBy(&SpellingCase::name));

#ifdef Q_OS_WIN
// Windows refuses to replace a file another program holds open: the save says so in Polish
// and the log on disk stays whole; once the other program lets go, saving works.
TEST_F(LogFileOnDisk, SaveOverALogAnotherProgramHoldsOpenSaysSoAndLosesNothing) {
    const QString log = path("log.csv");
    SaveLog(sampleTable(), log);
    const std::string before = readBytes(log);
    LogTable changed = sampleTable();
    changed.row(2).call(2) = "DL1AA";
    {
        QFile holder(log); // as an editor holds it: reading and writing shared, no deleting
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        try {
            SaveLog(changed, log);
            ADD_FAILURE() << "saved over a file held open";
        } catch (const QuorvelError& error) {
            EXPECT_TRUE(error.userText().contains(QStringLiteral("otwarty w innym programie")))
                << error.what();
        }
        // Checked while the other handle is still open, so it shows the state right after the
        // refused save.
        EXPECT_EQ(readBytes(log), before);
    }
    // The holder closed its file at the end of the block above; the same save must now succeed.
    SaveLog(changed, log);
    EXPECT_EQ(LoadLog(log, templatePath()).table, changed);
}
#endif

TEST_F(LogFileOnDisk, SaveReplacesFileAndFailedSaveKeepsOldOne) {
    const QString log = path("log.csv");
    SaveLog(sampleTable(), log);
    EXPECT_EQ(readBytes(log), formatLog(sampleTable()));

    LogTable changed = sampleTable();
    changed.row(2).call(2) = "DL1AA";
    SaveLog(changed, log);
    EXPECT_EQ(LoadLog(log, templatePath()).table, changed);

    // Two targets that cannot be written: one in a folder that does not exist, and one whose name
    // already belongs to a folder. The good log beside them must keep its last saved content.
    EXPECT_THROW(SaveLog(sampleTable(), path("missing-dir/log.csv")), QuorvelError);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("taken"));
    EXPECT_THROW(SaveLog(sampleTable(), path("taken")), QuorvelError);
    EXPECT_EQ(readBytes(log), formatLog(changed));
}

struct RecognitionCase {
    const char* name;
    std::string bytes;
    bool isLog;
};

class RecognisesLogs : public testing::TestWithParam<RecognitionCase> {};

// Any file loads; only a log is a log.
TEST_P(RecognisesLogs, ByTheHeaderAndTheAbsenceOfNulBytes) {
    QTemporaryDir dir;
    const QString file = dir.filePath("file.csv");
    writeBytes(file, GetParam().bytes);
    // The loader and the quick check reach their answer through separate calls and must agree, for
    // foreign files too, which load without an error.
    EXPECT_EQ(LoadLog(file, dir.filePath("quorvel.csv")).isLog, GetParam().isLog);
    EXPECT_EQ(fileHoldsLog(file), GetParam().isLog);
}

// Taken from the program and without a line end, so the cases add their own endings to it.
const std::string kHeader = logHeader();

// Letter case, trailing blanks and a trailing separator do not spoil the header, but one more
// letter does. With bare carriage returns the first line never ends, so it is more than the header
// and the file is no log.
INSTANTIATE_TEST_SUITE_P(
    Files, RecognisesLogs,
    testing::Values(
        RecognitionCase{"SavedLog", formatLog(LogTable{}), true},
        RecognitionCase{"ConvertedLog", kHeader + ";\r\n |SP|x;;;;;;;;;;\r\n", true},
        RecognitionCase{"OtherCaseTrailingBlanks", toLowerAscii(kHeader) + " \t\r\n", true},
        RecognitionCase{"HeaderOnlyWithLf", kHeader + "\n", true},
        RecognitionCase{"Adif", "ADIF export\r\n<EOH>\r\n<CALL:4>SP1A <EOR>\r\n", false},
        RecognitionCase{"Utf16Log", std::string("\xFF\xFEP\0r\0", 6), false},
        RecognitionCase{"NulAfterHeader", kHeader + std::string("\r\nx\0y\r\n", 7), false},
        RecognitionCase{"CrOnlyLineEnds", kHeader + "\r |SP|x;A;;;;;;;;;\r", false},
        RecognitionCase{"Empty", "", false},
        RecognitionCase{"HeaderWithMore", kHeader + "x", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A previous-version log is converted on loading, so its header counts as a log's.
TEST(LogFile, PreviousVersionHeaderIsALogHeader) {
    EXPECT_TRUE(isLogHeader("Znak;Call-80m;Date-80m"));
    EXPECT_FALSE(isLogHeader("<ADIF_VER:5>3.1.4"));
}

// The fingerprint taken on loading stands for the file as the user last saw it. It must match
// straight after the load and stop matching once someone else has saved.
TEST_F(LogFileOnDisk, AChangeOnDiskAfterLoadingStopsTheSave) {
    const QString log = path("log.csv");
    SaveLog(sampleTable(), log);
    const LoadedLog loaded = LoadLog(log, templatePath());
    EXPECT_NO_THROW(checkUnchangedOnDisk(log, loaded.fingerprint));

    LogTable other = sampleTable();
    other.row(3).call(3) = "JA1XX"; // the same size, other content
    // Turns SP1ABC into SP1ABQ, a change of one letter in a cell that was already filled.
    other.row(1).call(1).pop_back();
    other.row(1).call(1) += "Q";
    SaveLog(other, log);
    try {
        checkUnchangedOnDisk(log, loaded.fingerprint);
        ADD_FAILURE() << "the change went unnoticed";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), QuorvelError::Kind::Refused);
    }
    // A log that has vanished counts as changed too, so the check throws instead of passing for
    // lack of a file to compare.
    QFile::remove(log);
    EXPECT_THROW(checkUnchangedOnDisk(log, loaded.fingerprint), QuorvelError);
}

#ifndef Q_OS_WIN
// Root saving another user's log leaves it that user's. (Windows: a new file takes its
// folder's access rights, as the old one had them.)
TEST_F(LogFileOnDisk, SavingKeepsTheFilesOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString log = path("log.csv");
    SaveLog(sampleTable(), log);
    constexpr uid_t kNobody = 65534;
    // The owner has to change between the two saves: the second one, run as root, would otherwise
    // find root's own file and prove nothing.
    ASSERT_EQ(::chown(QFile::encodeName(log).constData(), kNobody, kNobody), 0);
    SaveLog(LogTable{}, log);
    EXPECT_EQ(QFileInfo(log).ownerId(), kNobody);
    EXPECT_EQ(QFileInfo(log).groupId(), kNobody);
}
#endif

} // namespace
