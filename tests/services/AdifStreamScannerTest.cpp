// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/AdifStreamScanner.h"
#include "common/ServiceBodies.h"

#include <gtest/gtest.h>

namespace {

// Checks that AdifStreamScanner finds the same facts in a report however its bytes are cut up. The
// helper feeds the bytes in order, block by block, to a new scanner and reads the facts once at
// the end; the last block may be shorter. blockSize must be above zero, or the loop would not move
// on. Real reports are read in three block sizes, and short made-up texts cover the edge cases.
AdifStreamFacts scanned(const QByteArray& bytes, qsizetype blockSize) {
    AdifStreamScanner scanner;
    for (qsizetype at = 0; at < bytes.size(); at += blockSize)
        scanner.feed(bytes.mid(at, blockSize));
    return scanner.facts();
}

struct ReportCase {
    const char* fixture;
    long long records;
    long long announced;
    const char* lastQsl;
};

// The announced number differs from the records present, 485 against 6 in the first report, so a
// scanner that mixed up the two would fail. An empty last value means the report names no such
// time.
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
    // Blocks of one byte split every tag, blocks of 7 cut at shifting places, and the last size
    // feeds everything at once.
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

// COMMENT announces five characters, so the first EOR is its value and only the next one ends the
// record. That makes 2 records, not 3.
TEST(AdifStreamScanner, ATagInsideAValueIsNoTag) {
    const AdifStreamFacts facts =
        scanned("<EOH><CALL:4>K1AB<COMMENT:5><EOR><EOR>\n<CALL:4>K2AB<EOR>", 3);
    EXPECT_EQ(facts.records, 2);
    EXPECT_FALSE(facts.textAfterLastRecord);
}

TEST(AdifStreamScanner, TellsAPageFromAReportAndACutRecord) {
    EXPECT_TRUE(scanned(lotwLoginPage(), 5).looksLikeHtml);
    EXPECT_FALSE(scanned(lotwLoginPage(), 5).headerEnded);
    // The input stops inside the second record, after two of the four characters announced for its
    // call.
    EXPECT_TRUE(scanned("<EOH><CALL:4>K1AB<EOR><CALL:4>K2", 4).textAfterLastRecord);
}

} // namespace
