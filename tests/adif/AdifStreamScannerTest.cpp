// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifStreamScanner.h"
#include "adif/AdifReader.h"
#include "common/ServiceBodies.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

AdifStreamFacts scanned(const QByteArray& bytes, qsizetype blockSize) {
    AdifStreamScanner scanner;
    for (qsizetype at = 0; at < bytes.size(); at += blockSize)
        scanner.feed(bytes.mid(at, blockSize));
    scanner.finish();
    return scanner.facts();
}

// The records the import reads from the same text.
long long readerRecords(QByteArray bytes) {
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    AdifReader reader(buffer);
    AdifRecord record;
    long long records = 0;
    while (reader.next(record))
        ++records;
    return records;
}

struct ReportCase {
    const char* fixture;
    long long records;
    long long announced;
    const char* lastQsl;
};

const ReportCase kReports[] = {
    {"lotw-qsl-details.adi", 6, 485, "2018-01-19 04:16:14"},
    {"lotw-satellite-13cm.adi", 2, 85, "2026-01-27 06:51:11"},
    {"lotw-no-details.adi", 7, 2899, ""},
};

class ScannerOnRealReports : public ::testing::TestWithParam<ReportCase> {};

// The network hands the report over in blocks of any size: a tag or a value split between two
// blocks must read the same as whole.
TEST_P(ScannerOnRealReports, ReadsTheSameInAnyBlocks) {
    const ReportCase& report = GetParam();
    const QByteArray bytes = fixtureBytes(QString::fromLatin1(report.fixture)) + "<APP_LoTW_EOF>\n";
    ASSERT_FALSE(bytes.isEmpty());
    for (const qsizetype blockSize : {qsizetype(1), qsizetype(7), bytes.size()}) {
        const AdifStreamFacts facts = scanned(bytes, blockSize);
        EXPECT_TRUE(facts.headerEnded);
        EXPECT_FALSE(facts.looksLikeHtml);
        EXPECT_TRUE(facts.lotwEof);
        EXPECT_EQ(facts.records, report.records) << blockSize;
        EXPECT_EQ(facts.lotwNumrec.value_or(-1), report.announced) << blockSize;
        EXPECT_EQ(facts.lotwLastQsl.toStdString(), report.lastQsl) << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScannerOnRealReports, ::testing::ValuesIn(kReports));

TEST(AdifStreamScanner, ATagInsideAValueIsNoTag) {
    const AdifStreamFacts facts =
        scanned("<EOH><CALL:4>K1AB<COMMENT:5><EOR><EOR>\n<CALL:4>K2AB<EOR>", 3);
    EXPECT_EQ(facts.records, 2);
    EXPECT_FALSE(facts.textAfterLastRecord);
}

// Small downloads the check must judge as the import reads them.
struct TextCase {
    const char* name;
    const char* text;
    long long records;
    bool textAfterLastRecord;
};

const TextCase kTexts[] = {
    {"EmptyFieldSwallowsNoTag", "<EOH><CALL:4>K1AB<NOTES:0><EOR><CALL:4>K2AB<EOR>", 2, false},
    {"EmptyFieldLast", "<EOH><CALL:4>K1AB<NOTES:0><EOR>", 1, false},
    {"TypedField", "<EOH><CALL:4:S>K1AB<QSO_DATE:8:D>20260101<EOR>", 1, false},
    // The COMMENT's length counts characters: the "<EOR>" written in it is text, as the reader
    // reads it, and the record goes on to K2AB. Counted in bytes, the value would end inside
    // "ą" and that "<EOR>" would end a second record.
    {"Utf8LengthsCountCharacters",
     "<EOH>\n<CALL:4>K1AB<COMMENT:12>żółćęśą<EOR>\n<CALL:4>K2AB<EOR>\n", 1, false},
    {"Utf8LastRecordCut", "<EOH><CALL:4>K1AB<EOR><CALL:4>K2AB<NAME:6>Łukasz", 1, true},
    {"RecordsWithoutAHeader", "<CALL:4>K1AB<EOR><CALL:4>K2AB<EOR>", 2, false},
    {"EmptyRecordsAreNoRecords", "<EOH><EOR><EOR><CALL:4>K1AB<EOR>", 1, false},
    {"TagCutAtTheEnd", "<EOH><CALL:4>K1AB<EOR><CAL", 1, true},
};

class ScannerOnTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScannerOnTexts, CountsTheRecordsTheReaderReads) {
    const TextCase& c = GetParam();
    const QByteArray bytes(c.text);
    // A whole file: the reader returns a cut last record too, the check refuses the file.
    if (!c.textAfterLastRecord) {
        EXPECT_EQ(readerRecords(bytes), c.records);
    }
    for (const qsizetype blockSize : {qsizetype(1), qsizetype(3), bytes.size()}) {
        const AdifStreamFacts facts = scanned(bytes, blockSize);
        EXPECT_EQ(facts.records, c.records) << blockSize;
        EXPECT_EQ(facts.textAfterLastRecord, c.textAfterLastRecord) << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ScannerOnTexts, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdifStreamScanner, TellsAPageFromAReportAndACutRecord) {
    EXPECT_TRUE(scanned(lotwLoginPage(), 5).looksLikeHtml);
    EXPECT_FALSE(scanned(lotwLoginPage(), 5).headerEnded);
    EXPECT_TRUE(scanned("<EOH><CALL:4>K1AB<EOR><CALL:4>K2", 4).textAfterLastRecord);
}

} // namespace
