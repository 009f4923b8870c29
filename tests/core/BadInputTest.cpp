// Damaged and foreign files fed to every reader of the core: each must give a clear error
// or the documented placement, never a crash, and never hold the junk in memory.
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "core/Settings.h"
#include "core/TextFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

namespace {

// A sequential device that produces `size` bytes of one character without any line end,
// so that a 200 MB line never has to exist anywhere but in the reader.
class EndlessLine : public QIODevice {
public:
    EndlessLine(qint64 size, char fill) : m_left(size), m_fill(fill) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_left == 0 && QIODevice::atEnd(); }
    qint64 bytesAvailable() const override { return m_left + QIODevice::bytesAvailable(); }

protected:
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

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(BadInput, AHugeSingleLineIsNotHeldInMemory) {
    constexpr qint64 k200MB = 200LL * 1024 * 1024;
    const long before = peakResidentKiB();
    EndlessLine log(k200MB, 'x');
    std::string header;
    ASSERT_TRUE(readTextLine(log, header));
    EXPECT_EQ(header.size(), size_t(kMaxLineLength));
    const LogTable table = readLogRows(log, false);
    EXPECT_EQ(table.row(1).label(), std::string(32, ' '));

    EndlessLine settings(k200MB, '7');
    try {
        (void)parseSettings(settings, QStringLiteral("quorvel.ini"));
    } catch (const QuorvelError&) {
    }
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer keeps freed blocks in quarantine
    EXPECT_LT(peakResidentKiB() - before, 32 * 1024) << "KiB of peak memory added by the junk";
#else
    (void)before;
#endif
}

std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

struct LogCase {
    const char* name;
    std::string bytes;
    std::string row1Call80; // the documented placement of what the file holds
};

class DamagedLog : public testing::TestWithParam<LogCase> {};

TEST_P(DamagedLog, LoadsWhatItHoldsAndNothingElse) {
    QTemporaryDir dir;
    const QString log = dir.filePath("log.csv");
    writeBytes(log, GetParam().bytes);
    const LoadedLog loaded = LoadLog(log, dir.filePath("quorvel.csv"));
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        ASSERT_EQ(loaded.table.row(row).label().size(), LogRow::kLabelWidth);
    EXPECT_EQ(loaded.table.row(1).call(1), GetParam().row1Call80);
    // Whatever it read, saving and loading again gives the same table.
    SaveLog(loaded.table, log);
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

TEST(BadInput, DamagedSettingsGiveValuesOrTheFormatError) {
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    for (const Case& c : {Case{"empty", "", true}, Case{"binary", randomBytes(4096, 2), false},
                          Case{"truncated", "log\r\n\r\nFont\r\n1", true},
                          Case{"hugeNumber", "l\n\nF\n99999999999999999999\n", false},
                          Case{"utf16", std::string("\xFF\xFEl\0o\0g\0\n\0", 10), true}}) {
        QByteArray bytes(c.bytes.data(), qsizetype(c.bytes.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        try {
            (void)parseSettings(buffer, QStringLiteral("quorvel.ini"));
            EXPECT_TRUE(c.readable) << c.name;
        } catch (const QuorvelError& error) {
            EXPECT_FALSE(c.readable) << c.name;
            EXPECT_EQ(error.kind(), QuorvelError::Kind::Format) << c.name;
        }
    }
}

} // namespace
