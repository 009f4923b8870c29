// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifReader.h"
#include "common/CaseName.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A record as text: "NAME=value|NAME=value" then " @ " and the record's text.
std::string describe(const AdifRecord& record) {
    // Builds a string of its own, because readAll passes the same record to next() again and
    // again. Type indicators are not shown as such; they can be seen in the record's text after
    // the " @ ".
    std::string out;
    for (const AdifField& field : record.fields) {
        if (!out.empty())
            out += '|';
        out.append(field.name).append("=").append(field.value);
    }
    return out.append(" @ ").append(record.text);
}

struct ReadCase {
    const char* name;
    std::string file;
    // In the form that describe() gives.
    std::vector<std::string> records;
    // Whether the reader met a field anywhere in the file, the header included. It is not the same
    // as having records: a file with just header fields has none and still gives true.
    bool foundField = true;
};

// Reads until next() gives false, and asks for foundField() after that, as the first field may
// come late in the file or without any record following it.
std::vector<std::string> readAll(const std::string& bytes, qint64 blockSize, bool* foundField) {
    // The length is passed so that the data does not end at a zero byte. The buffer reads from
    // data without a copy, so data has to outlive it.
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer, blockSize);
    std::vector<std::string> records;
    AdifRecord record;
    while (reader.next(record))
        records.push_back(describe(record));
    // Text after the last record must have been read and counted too, not just the records.
    EXPECT_EQ(reader.bytesRead(), qint64(bytes.size()));
    *foundField = reader.foundField();
    return records;
}

class ReadRecords : public testing::TestWithParam<ReadCase> {};

// Every case is read with tiny blocks too, so that each tag, value and record end also
// falls across a block boundary.
TEST_P(ReadRecords, GivesTheRecordsWhateverTheBlockSize) {
    const ReadCase& c = GetParam();
    // A size of 1 puts a boundary between any two bytes; 1 << 20 holds each of these files in one
    // block.
    for (const qint64 blockSize : {qint64(1), qint64(2), qint64(5), qint64(13), qint64(1) << 20}) {
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        // Starts false for each block size, so that a true left from the pass before cannot hide a
        // miss.
        bool foundField = false;
        EXPECT_EQ(readAll(c.file, blockSize, &foundField), c.records);
        EXPECT_EQ(foundField, c.foundField);
    }
}

// Has no line break at its end, so each case decides what stands between two records.
const std::string kRecord = "<CALL:4>W1AW <BAND:3>20m <EOR>";

// The cases fix these rules. An <EOH> before the first record end closes the header and is cut
// away; a later one stays in the text of the next record. Text runs from the first character that
// is not blank to the record end, or to the last such character if the end is missing. Names keep
// their case. A length decides how far data goes, whatever it holds: COMMENT:12 takes "<EOR>
// <a:1>x", which is 5 + 1 + 5 + 1 bytes. A length past the end of the file takes what is left,
// with the <EOR> in it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadRecords,
    testing::Values(
        ReadCase{"HeaderThenRecordPerLine",
                 "Log export\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n" + kRecord + "\r\n<CALL:2>K1<EOR>\r\n",
                 {"CALL=W1AW|BAND=20m @ " + kRecord, "CALL=K1 @ <CALL:2>K1<EOR>"}},
        ReadCase{"HeaderStartingWithTag",
                 "<ADIF_VER:5>3.1.4<EOH>" + kRecord,
                 {"CALL=W1AW|BAND=20m @ " + kRecord}},
        ReadCase{"EndOfHeaderFollowedByBlanksAndLowerCase",
                 "hdr <eoh>   \n" + kRecord + "\n",
                 {"CALL=W1AW|BAND=20m @ " + kRecord}},
        ReadCase{"NoHeaderFieldsBeforeFirstRecordEndBelongToIt",
                 "<PROGRAMID:3>abc\n" + kRecord,
                 {"PROGRAMID=abc|CALL=W1AW|BAND=20m @ <PROGRAMID:3>abc\n" + kRecord}},
        ReadCase{"EndOfHeaderAfterFirstRecordIsPassedOver",
                 kRecord + "<EOH><CALL:2>K1<EOR>",
                 {"CALL=W1AW|BAND=20m @ " + kRecord, "CALL=K1 @ <EOH><CALL:2>K1<EOR>"}},
        ReadCase{"SecondEndOfHeaderIsText",
                 "<EOH> <EOH><CALL:2>K1<EOR>",
                 {"CALL=K1 @ <EOH><CALL:2>K1<EOR>"}},
        ReadCase{"RecordsOnOneLine",
                 "<EOH>" + kRecord + kRecord + "<call:2>K1<eor>",
                 {"CALL=W1AW|BAND=20m @ " + kRecord, "CALL=W1AW|BAND=20m @ " + kRecord,
                  "call=K1 @ <call:2>K1<eor>"}},
        ReadCase{"RecordOverSeveralLines",
                 "<EOH>\r\n<CALL:4>W1AW\r\n  <BAND:3>20m\r\n<EOR>\r\n",
                 {"CALL=W1AW|BAND=20m @ <CALL:4>W1AW\r\n  <BAND:3>20m\r\n<EOR>"}},
        ReadCase{"MissingLastRecordEnd",
                 "<EOH>" + kRecord + "\r\n<CALL:2>K1 <BAND:3>40m\r\n\r\n",
                 {"CALL=W1AW|BAND=20m @ " + kRecord, "CALL=K1|BAND=40m @ <CALL:2>K1 <BAND:3>40m"}},
        ReadCase{"TextAfterLastRecordWithoutFieldIsNoRecord",
                 "<EOH>" + kRecord + "\r\nend <x>\r\n",
                 {"CALL=W1AW|BAND=20m @ " + kRecord}},
        ReadCase{
            "ValueHoldsTagsAndTypeIndicator",
            "<EOH><COMMENT:12:S><EOR> <a:1>x<CALL:4:s>W1AW<EOR>",
            {"COMMENT=<EOR> <a:1>x|CALL=W1AW @ <COMMENT:12:S><EOR> <a:1>x<CALL:4:s>W1AW<EOR>"}},
        ReadCase{"ValueHoldsLineBreakAndPolishLetters",
                 "<EOH><NAME:6>\xA3\xF3\r\nd\xB9<EOR>",
                 {"NAME=\xA3\xF3\r\nd\xB9 @ <NAME:6>\xA3\xF3\r\nd\xB9<EOR>"}},
        ReadCase{"TagsWithoutLengthAndStrayBrackets",
                 "<EOH>a < b <APP_LoTW_EOF> <> <:3>x <CALL:2>K1 2>1<EOR>",
                 {"CALL=K1 @ a < b <APP_LoTW_EOF> <> <:3>x <CALL:2>K1 2>1<EOR>"}},
        ReadCase{"BracketInsideBrokenTagDoesNotHideTheNextTag",
                 "<EOH><NOTE <CALL:2>K1<EOR>",
                 {"CALL=K1 @ <NOTE <CALL:2>K1<EOR>"}},
        ReadCase{"NegativeOrMissingLengthIsNoField",
                 "<EOH><CALL:-2>K1 <CALL:>K2 <BAND:3>20m<EOR>",
                 {"BAND=20m @ <CALL:-2>K1 <CALL:>K2 <BAND:3>20m<EOR>"}},
        ReadCase{"ZeroLength",
                 "<EOH><CALL:0><BAND:3>20m<EOR>",
                 {"CALL=|BAND=20m @ <CALL:0><BAND:3>20m<EOR>"}},
        ReadCase{"LengthBeyondTheFileEndsWithIt",
                 "<EOH><CALL:99999999999999999999999>W1AW<EOR>",
                 {"CALL=W1AW<EOR> @ <CALL:99999999999999999999999>W1AW<EOR>"}},
        ReadCase{"OnlyEndTags", "<EOH><EOR> <EOR>\r\n", {}, false},
        ReadCase{"NoAdifAtAll", "just some text\r\nwith a < in it\r\n", {}, false},
        ReadCase{"HeaderFieldsOnly", "<ADIF_VER:5>3.1.4<EOH>\r\n", {}, true},
        ReadCase{"EmptyFile", "", {}, false}),
    namedBy(&ReadCase::name));

struct OversizedCase {
    const char* name;
    std::string file;
    std::vector<std::string> records;
    // Records passed over for their length or their number of fields. A long header is no record
    // and does not count.
    qint64 oversized;
};

class ReadWithinLimit : public testing::TestWithParam<OversizedCase> {};

// Records longer than the limit are passed over whole, so that memory never grows past the
// limit and one block, however long a record or the length in a tag.
TEST_P(ReadWithinLimit, PassesOverLongerRecords) {
    const OversizedCase& c = GetParam();
    // All sizes stay below the limit of 64, so an overlong record comes in over several blocks and
    // must be recognised before its end has been seen.
    for (const qint64 blockSize : {qint64(1), qint64(4), qint64(16)}) {
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        QByteArray data(c.file.data(), qsizetype(c.file.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        // The third argument is the limit for one record, 64 bytes. kK1 takes 15 and is kept; a
        // NOTE of 200 is over it by itself.
        AdifReader reader(buffer, blockSize, 64);
        std::vector<std::string> records;
        AdifRecord record;
        while (reader.next(record))
            records.push_back(describe(record));
        EXPECT_EQ(records, c.records);
        // Asked after the loop, because an overlong record at the end of the file is counted
        // without next() returning a record for it.
        EXPECT_EQ(reader.oversizedRecords(), c.oversized);
        EXPECT_TRUE(reader.foundField());
        // The bytes of records passed over count as read.
        EXPECT_EQ(reader.bytesRead(), qint64(c.file.size()));
    }
}

std::string repeated(std::string_view piece, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

const std::string kK1 = "<CALL:2>K1<EOR>";
const std::string kK3 = "<CALL:2>K3<EOR>";
// Expected wherever just the record in the middle is dropped. Getting K3 unharmed shows that
// reading went on at the right place. Built from the two strings above, so it must stay below
// them.
const std::vector<std::string> kK1AndK3{"CALL=K1 @ " + kK1, "CALL=K3 @ " + kK3};

// In LongDataHoldingTags the NOTE takes 150 + 5 + 145 = 300 bytes, so the <EOR> inside is data. A
// reader that stopped skipping there would give K2 as a record of its own. In the two cases with
// no <EOR> after the long record, the end of the file closes it, and it still counts as one.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadWithinLimit,
    testing::Values(OversizedCase{"LongRecordBetweenShortOnes",
                                  "<EOH>" + kK1 + "<CALL:2>K2 <NOTE:200>" + std::string(200, 'x') +
                                      "<EOR>" + kK3,
                                  kK1AndK3, 1},
                    OversizedCase{"LongDataHoldingTags",
                                  kK1 + "<NOTE:300>" + std::string(150, 'a') + "<EOR>" +
                                      std::string(145, 'b') + "<CALL:2>K2<EOR>" + kK3,
                                  kK1AndK3, 1},
                    OversizedCase{"TooManyFields",
                                  kK1 + repeated("<A:0>", AdifReader::kMaxFields + 1) + "<EOR>" +
                                      kK3,
                                  kK1AndK3, 1},
                    OversizedCase{"LengthRunningToTheEnd",
                                  kK1 + "<CALL:999999999>" + std::string(500, 'c'),
                                  {"CALL=K1 @ " + kK1},
                                  1},
                    OversizedCase{"LongLastRecordWithoutEnd",
                                  kK1 + "<CALL:2>K2 <NOTE:200>" + std::string(200, 'x'),
                                  {"CALL=K1 @ " + kK1},
                                  1},
                    OversizedCase{"LongHeader",
                                  "<PROGRAMID:3>abc " + std::string(300, 'h') + "<EOH>" + kK1,
                                  {"CALL=K1 @ " + kK1},
                                  0}),
    namedBy(&OversizedCase::name));

// The 3000 bytes of loose text would break the limit if they counted as part of K2's record. The
// reader must shed them instead and neither lose K2 nor report it as too long.
TEST(AdifReader, DropsLongTextBeforeARecordButKeepsTheRecord) {
    const std::string file = kK1 + std::string(3000, 't') + "  <CALL:2>K2<EOR>";
    QByteArray data(file.data(), qsizetype(file.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer, 16, 64);
    AdifRecord record;
    ASSERT_TRUE(reader.next(record));
    ASSERT_TRUE(reader.next(record));
    // Fatal, because the next line takes the first field.
    ASSERT_EQ(record.fields.size(), 1u);
    EXPECT_EQ(record.fields[0].value, "K2");
    // The tail of the loose text stays with the record, so the text does not have to begin at a
    // tag.
    EXPECT_TRUE(record.text.ends_with("t  <CALL:2>K2<EOR>")) << record.text;
    // What is kept may exceed the limit by one block at most: 64 + 16 = 80 bytes.
    EXPECT_LE(record.text.size(), 64u + 16u);
    EXPECT_FALSE(reader.next(record));
    EXPECT_EQ(reader.oversizedRecords(), 0);
}

TEST(AdifRecordFind, TakesTheFirstFieldOfThatNameInAnyCase) {
    AdifRecord record;
    // MY_DXCC stands first to show that the whole name must match, not its end. The lower-case
    // field comes before the upper-case one, so preferring the exact case would give 291 instead
    // of 230.
    record.fields = {{"MY_DXCC", "269"}, {"dxcc", "230"}, {"DXCC", "291"}};
    ASSERT_NE(record.find("DXCC"), nullptr);
    EXPECT_EQ(record.find("DXCC")->value, "230");
    // A name that is not there gives a null pointer, which callers must check before they use it.
    EXPECT_EQ(record.find("CQZ"), nullptr);
}

// A long file is read by the reader's own loop for plain fields wherever a block holds enough
// text ahead; tiny blocks never do. Both readings must give the same records, whatever stands
// between and within the fields.
TEST(AdifReader, LongFileGivesTheSameRecordsAsTinyBlocks) {
    // Plain fields are mixed with things that must not be taken for one: brackets inside data (the
    // 9 bytes "a <b> <c>"), a lone "<", a tag without a length and one with an empty length. The
    // very long name makes a tag that needs more text ahead than the others.
    const std::vector<std::string> pieces = {"<CALL:5>SP3AB ",
                                             "<QSO_DATE:8:D>20240101 ",
                                             "<COMMENT:9>a <b> <c> ",
                                             "<BAND:3>20m\r\n",
                                             "<APP_SOMELOGGER_A_VERY_LONG_FIELD_NAME:2>ab ",
                                             "< stray ",
                                             "<NOLENGTH> ",
                                             "<X:>y ",
                                             "<FREQ:6:N>14.205",
                                             "<NAME:0>",
                                             "<TX_PWR:3:N>100 ",
                                             "<eor>\n",
                                             "<EOR>",
                                             "junk text ",
                                             "<DXCC:3>230 ",
                                             "<CQZ:2>14 ",
                                             "<LOTW_QSL_RCVD:1>Y "};
    std::string file = "exported <EOH>\n";
    // A fixed start gives the same file on every run, so a failure can be repeated.
    unsigned state = 1;
    for (int i = 0; i < 3000; ++i) {
        // Unsigned, so that the multiplication wraps round instead of overflowing.
        state = state * 1103515245U + 12345U;
        // The lowest bits of such a generator repeat after a few steps; the shift leaves them out
        // of the choice.
        file += pieces[(state >> 8) % pieces.size()];
    }
    bool foundInBlocks = false;
    bool foundWhole = false;
    const std::vector<std::string> records = readAll(file, qint64(1) << 20, &foundWhole);
    // Keeps the comparison from passing on next to nothing. Of the 17 pieces 2 end a record, so
    // about 350 ends are to be expected among 3000.
    EXPECT_GT(records.size(), 100u);
    EXPECT_EQ(records, readAll(file, 1, &foundInBlocks));
    // With 97 bytes some fields fit into a block and others are cut by its end, so the reader has
    // to change between its two ways of reading.
    EXPECT_EQ(records, readAll(file, 97, &foundInBlocks));
}

// The limit on fields holds where the reader takes fields in its own loop (a block holds the
// whole file, and more than the longest tag follows each record): a record of exactly
// kMaxFields fields is kept, one more is passed over.
TEST(AdifReader, KeepsARecordOfAsManyFieldsAsAllowedAndNoMore) {
    const auto recordOf = [](size_t fieldCount) {
        std::string record;
        for (size_t i = 0; i < fieldCount; ++i)
            record += "<A:1>a ";
        return record + "<EOR>\n";
    };
    // Gives the records before it enough text to follow them, and is itself the record that must
    // come after the one passed over.
    const std::string last = "<CALL:2>K2 <NOTE:300>" + std::string(300, 'n') + "<EOR>\n";
    const std::string file =
        recordOf(AdifReader::kMaxFields) + recordOf(AdifReader::kMaxFields + 1) + last;
    QByteArray data(file.data(), qsizetype(file.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Uses the reader's own block size and record limit, so that the number of fields is what
    // decides here.
    AdifReader reader(buffer);
    AdifRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields.size(), AdifReader::kMaxFields);
    // This one call has to pass over the record with one field too many and return the K2 record
    // after it.
    ASSERT_TRUE(reader.next(record));
    ASSERT_FALSE(record.fields.empty());
    EXPECT_EQ(record.fields.front().value, "K2");
    EXPECT_FALSE(reader.next(record));
    EXPECT_EQ(reader.oversizedRecords(), 1);
}

TEST(AdifReader, HoldsOneRecordNotTheFile) {
    // Many small records read in small blocks: the buffer never needs to grow past what one
    // record and one block take, so a long file is read in constant memory.
    std::string file = "<EOH>";
    // A record with its line end is 46 bytes, so the file comes to about 920,000 bytes, over 200
    // times the block.
    for (int i = 0; i < 20000; ++i)
        file += "<CALL:4>W1AW <BAND:3>20m <QSL_RCVD:1>Y <EOR>\r\n";
    QByteArray data(file.data(), qsizetype(file.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer, 4096);
    AdifRecord record;
    int count = 0;
    // The lowest and highest addresses at which record text was seen. Null means no record yet, so
    // the first one sets the lower bound without a comparison.
    const char* first = nullptr;
    const char* last = nullptr;
    while (reader.next(record)) {
        ++count;
        first = first == nullptr ? record.text.data() : std::min(first, record.text.data());
        last = std::max(last, record.text.data() + record.text.size());
    }
    EXPECT_EQ(count, 20000);
    // All the record texts lay within two blocks of memory, 8192 bytes. A reader that kept the
    // whole file would spread them over its full length.
    EXPECT_LE(last - first, 2 * 4096);
}

} // namespace

namespace {

struct HeaderCase {
    const char* name;
    std::string file;
    // The text up to the end-of-header tag, without the tag but with the line break before it.
    // Empty both when the tag comes first and when there is none before the first record.
    std::string header;
};

class ReadHeader : public testing::TestWithParam<HeaderCase> {};

// What a header says of the file (a LoTW report's title line, say) is read from it once the
// first record has come, whatever the block size.
TEST_P(ReadHeader, KeepsTheTextBeforeTheFirstEndOfHeader) {
    const HeaderCase& c = GetParam();
    // With 1 and 7 the header, and the tag that ends it, are put together from several blocks.
    for (const qint64 blockSize : {qint64(1), qint64(7), qint64(1) << 20}) {
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        QByteArray data = QByteArray::fromStdString(c.file);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        AdifReader reader(buffer, blockSize);
        AdifRecord record;
        // The header is asked for after this call, when the reader has passed it.
        ASSERT_TRUE(reader.next(record));
        EXPECT_EQ(reader.header(), c.header);
        while (reader.next(record)) {
        }
        // Two of the files have another <EOH> after a record. Reading past it must neither replace
        // the header nor make one where there was none.
        EXPECT_EQ(reader.header(), c.header);
    }
}

// TitleAndFields ends its header with a lower-case tag, so the tag is known in any case. The
// PROGRAMID field stays in the header as raw text.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadHeader,
    testing::Values(HeaderCase{"TitleAndFields",
                               "Report title\r\n<PROGRAMID:4>LoTW\r\n<eoh>\r\n" + kRecord +
                                   "<EOH>" + kRecord,
                               "Report title\r\n<PROGRAMID:4>LoTW\r\n"},
                    HeaderCase{"NoHeader", kRecord + "<EOH>" + kRecord, ""},
                    HeaderCase{"EmptyHeader", "<EOH>" + kRecord, ""}),
    namedBy(&HeaderCase::name));

} // namespace
