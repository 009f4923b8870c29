// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and foreign files fed to every reader of the core: each must give a clear error
// or the documented placement, never a crash, and never hold the junk in memory.
#include "common/PeakMemory.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "core/Settings.h"
#include "core/TemplateCheck.h"
#include "core/TextFile.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A sequential device that produces `size` bytes of one character without any line end,
// so that a 200 MB line never has to exist anywhere but in the reader.
class EndlessLine : public QIODevice {
public:
    // The device opens itself here because QIODevice refuses reads until it is open, so a test can
    // pass it straight to a reader.
    EndlessLine(qint64 size, char fill) : m_left(size), m_fill(fill) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    // Both halves matter: m_left counts the bytes not yet generated, while the base class knows of
    // bytes already generated but still waiting in QIODevice's own buffer. Testing m_left alone
    // would report the end too early and lose that tail.
    bool atEnd() const override { return m_left == 0 && QIODevice::atEnd(); }
    qint64 bytesAvailable() const override { return m_left + QIODevice::bytesAvailable(); }

protected:
    // Fills the caller's block on demand and counts m_left down, so the last block may be shorter
    // than asked for and later calls return 0.
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min(maxSize, m_left);
        std::fill(data, data + n, m_fill);
        m_left -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_left;
    char m_fill;
};

// Streams 200 MiB through the log reader and another 200 MiB through the settings reader, then
// compares the process's peak memory with the value taken at the start.
TEST(BadInput, AHugeSingleLineIsNotHeldInMemory) {
    constexpr qint64 k200MB = 200LL * 1024 * 1024;
    // Must be taken before the first read: a peak never falls, so a later baseline would already
    // include whatever the readers had held.
    const long before = peakResidentKiB();
    EndlessLine log(k200MB, 'x');
    std::string header;
    ASSERT_TRUE(readTextLine(log, header));
    // The header comes back cut to the limit instead of failing. The stream has no second line, so
    // row 1 must then be a blank one, whose label is 32 spaces and not an empty string.
    EXPECT_EQ(header.size(), size_t(kMaxLineLength));
    const LogTable table = readLogRows(log, false);
    EXPECT_EQ(table.row(1).label(), std::string(32, ' '));

    EndlessLine settings(k200MB, '7');
    // Both outcomes are accepted, a parsed result or a QuorvelError, since only the memory matters
    // here. An exception of another type still fails the test.
    try {
        (void)parseSettings(settings, QStringLiteral("quorvel.ini"));
    } catch (const QuorvelError&) {
    }
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer keeps freed blocks in quarantine
    // The unit is KiB, so the limit is 32 MiB, far below the 200 MiB that keeping either line
    // whole would cost.
    EXPECT_LT(peakResidentKiB() - before, 32 * 1024) << "KiB of peak memory added by the junk";
#else
    (void)before;
#endif
}

struct LogCase {
    const char* name;
    // A std::string and not a C string, because some cases hold NUL bytes; those are built with an
    // explicit length, as a bare literal would end at the first NUL.
    std::string bytes;
    std::string row1Call80; // the documented placement of what the file holds
};

class DamagedLog : public testing::TestWithParam<LogCase> {};

// In the case "Truncated" the file stops inside the third field: row 1 still gets its label and
// the call SP1A. In "LoneCarriageReturns" no line feed ends the header, so the whole file is
// header and row 1 has no call.
TEST_P(DamagedLog, LoadsWhatItHoldsAndNothingElse) {
    QTemporaryDir dir;
    const QString log = dir.filePath("log.csv");
    writeBytes(log, GetParam().bytes);
    const LoadedLog loaded = LoadLog(log, dir.filePath("quorvel.csv"));
    // Rows count from 1. Rows past the end of the file must have a full-width label too, because
    // the table is later written out whole.
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        ASSERT_EQ(loaded.table.row(row).label().size(), LogRow::kLabelWidth);
    EXPECT_EQ(loaded.table.row(1).call(1), GetParam().row1Call80);
    // Whatever it read, saving and loading again gives the same table.
    SaveLog(loaded.table, log);
    // Loading may cut or pad what the file held, so the saved bytes can differ from the original
    // ones; the table must not change any further on the second pass.
    EXPECT_EQ(LoadLog(log, dir.filePath("quorvel.csv")).table, loaded.table);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLog,
    testing::Values(
        LogCase{"Empty", "", ""}, LogCase{"OnlyAHeader", "header", ""},
        LogCase{"Truncated", "header\r\n |SP   |Poland;SP1A;12-0", "SP1A"},
        LogCase{"BinaryJunk", randomBytes(100000, 1), ""},
        LogCase{"NulBytes", std::string("h\r\nL;A\0B;;\r\n", 11), std::string("A\0B", 3)},
        LogCase{"Utf8Text",
                "h\r\n |SP   |Polska \xC5\x82\xC4\x85\x63zno\xC5\x9B\xC4\x87;SQ9\xC5\x81;\r\n",
                "SQ9\xC5\x81"},
        LogCase{"LoneCarriageReturns", "h\r |x|y;CALL;\r", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Special files never block or run on: each reader refuses them at once with the reason.
TEST(BadInput, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_TRUE(makeSpecialFile(fifo));
    const QString template_ = dir.filePath("quorvel.csv");
    // The system's own special files are joined by a pipe made here and by a plain folder, which
    // is no regular file either.
    std::vector<QString> specials = systemSpecialFiles();
    specials.insert(specials.end(), {fifo, dir.path()});
    for (const QString& special : specials) {
        const std::string what = special.toStdString();
        // Wrapping the four readers as functions without arguments lets one loop check them alike.
        // They capture by reference, so they must run within this pass of the outer loop.
        const std::function<void()> readers[] = {
            [&] { (void)LoadLog(special, template_); },
            [&] { (void)ReadSettings(special); },
            [&] { (void)readTextFileLines(special); },
            [&] { checkTemplate(special); },
        };
        for (const auto& read : readers) {
            try {
                read();
                ADD_FAILURE() << what << " was read";
            } catch (const QuorvelError& error) {
                // The kind and the Polish text ("this is not a regular file") are both checked, so
                // a refusal for some other reason, such as bad content, does not pass.
                EXPECT_EQ(error.kind(), QuorvelError::Kind::Io) << what;
                EXPECT_TRUE(error.userText().contains(QStringLiteral("to nie jest zwykły plik")))
                    << what << ": " << error.what();
            }
        }
    }
}

// A 2 GB file without a line end is refused by its size, without reading it.
TEST(BadInput, AFileFarLargerThanAnyLogIsRefused) {
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.csv");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The LL suffix is needed: 2 * 1024 * 1024 * 1024 is 2147483648, one more than a 32-bit int
    // can hold.
    ASSERT_TRUE(file.resize(2LL * 1024 * 1024 * 1024)); // sparse: no disk space taken
    file.close();
    for (const std::function<void()>& read :
         {std::function<void()>([&] { (void)LoadLog(huge, dir.filePath("quorvel.csv")); }),
          std::function<void()>([&] { checkTemplate(huge); })}) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const QuorvelError& error) {
            // The file is a regular one, so the refusal is about its content (Format), unlike the
            // Io error for special files.
            EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
        }
    }
}

struct TemplateCase {
    const char* name;
    std::string bytes;
    const char* says; // part of the message that says what is wrong
};

class DamagedTemplate : public testing::TestWithParam<TemplateCase> {};

TEST_P(DamagedTemplate, IsRefusedSayingWhatIsWrong) {
    QTemporaryDir dir;
    const QString path = dir.filePath("quorvel.csv");
    writeBytes(path, GetParam().bytes);
    try {
        checkTemplate(path);
        ADD_FAILURE() << "accepted";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), QuorvelError::Kind::Format);
        // The expected fragments contain Polish letters in UTF-8, so they are decoded as such
        // before the comparison.
        EXPECT_TRUE(error.userText().contains(QString::fromUtf8(GetParam().says))) << error.what();
    }
}

std::string deliveredTemplate() {
    return readBytes(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"));
}

// Steps from one line feed to the position after the next: for "a\nb\nc" and 2 the end moves to 2,
// then 4, giving "a\nb\n". The text must hold at least that many line feeds, as a failed search
// would wrap the position to 0.
std::string firstLines(const std::string& text, int count) {
    size_t end = 0;
    for (int n = 0; n < count; ++n)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// Puts the little-endian byte order mark first and a zero after each byte, so "A" becomes 41 00.
// This is true UTF-16 for ASCII only, which is enough to give the check its zero bytes.
std::string utf16(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (const char c : text)
        out.append({c, '\0'});
    return out;
}

std::string withLineReplaced(std::string text, int lineNumber, const std::string& line) {
    size_t start = 0;
    for (int n = 1; n < lineNumber; ++n)
        start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, line + "\r");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTemplate,
    testing::Values(
        TemplateCase{"Empty", "", "nagłówkiem"},
        TemplateCase{"HundredLines", firstLines(deliveredTemplate(), 100), "ma 100 wierszy"},
        TemplateCase{"Binary", randomBytes(30000, 3), "bajty zerowe"},
        TemplateCase{"Utf16", utf16(firstLines(deliveredTemplate(), 441)), "bajty zerowe"},
        TemplateCase{"ALog", formatLog(LogTable{}), "wiersz 2"},
        TemplateCase{
            "RowOneFieldShort",
            withLineReplaced(deliveredTemplate(), 3, "247; |1S   |Spratly Islands;;;;;;;;;"),
            "wiersz 3 nie ma numeru podmiotu i 11 pól"},
        TemplateCase{"ZonesOutOfOrder",
                     withLineReplaced(deliveredTemplate(), 441, "   ; |39   |x;;;;;;;;;;"),
                     "strefę 40"},
        TemplateCase{"ExtraLines", deliveredTemplate() + "more\r\n", "więcej niż 441"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refusals above: the undamaged template passes, so those errors come from
// the damage and not from the file they start with.
TEST(BadInput, TheDeliveredTemplatePassesTheCheck) {
    EXPECT_NO_THROW(checkTemplate(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv")));
}

// Windows-1250 paths keep the file's plain form; any other path still comes back whole.
TEST(BadInput, LogPathsOfAnyCharactersSurviveTheSettingsFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("quorvel.ini");
    for (const QString& path :
         {QStringLiteral("/home/ola/Dzienniki/zażółć.csv"),
          QStringLiteral("/home/оля/Журналы/log.csv"), QStringLiteral("/data/日志 #1%/log.csv"),
          QStringLiteral("file:odd/log.csv")}) {
        Settings settings;
        settings.logFileName = path;
        WriteSettings(ini, settings);
        EXPECT_EQ(ReadSettings(ini)->logFileName, path) << path.toStdString();
        const std::string firstLine = readBytes(ini).substr(0, readBytes(ini).find("\r\n"));
        // The plain form needs two things: the path survives the trip through Windows-1250, and it
        // does not itself begin with "file:", which marks the other form. "file:odd/log.csv" is
        // plain ASCII yet fails the second condition; the Cyrillic path fails the first.
        if (toUnicode(toCp1250(path)) == path && !path.startsWith(u"file:"))
            EXPECT_EQ(firstLine, toCp1250(path));
        else
            EXPECT_TRUE(firstLine.starts_with("file:")) << firstLine;
    }
}

} // namespace
