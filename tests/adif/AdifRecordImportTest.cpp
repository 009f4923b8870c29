// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifRecordImport.h"
#include "adif/AdifReader.h"
#include "common/CaseName.h"
#include "core/FixedText.h"
#include "core/LogFile.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A small log: entity 230 in row 5, entity 291 in row 7, entity 503 in row 8, whose 20m call
// is already there; zone 15 has a 40m call; entity 291 has a 10m verification without call.
constexpr int kGermanyRow = 5;
// Row numbers are arbitrary but must differ from one another; startingLog() and startingRows()
// both use them, so the log and the entity lookup agree.
constexpr int kUsaRow = 7;
constexpr int kCzechRow = 8;

// Each call builds a fresh table, so a test can import into one copy and edit another into the
// expected result. After the name, each band has two fields, call then verification, from 80m to
// 10m. OLD1 is the fifth field, the 20m call; "ok" is the tenth, the 10m verification.
LogTable startingLog() {
    LogTable table;
    table.row(kGermanyRow) = parseLogLine(" |DL   |Germany;;;;;;;;;;", false);
    table.row(kUsaRow) = parseLogLine(" |K    |United States;;;;;;;;;;ok", false);
    table.row(kCzechRow) = parseLogLine(" |OK   |Czech Republic;;;;;OLD1;;;;;", false);
    table.row(LogTable::zoneRowNumber(15)).call(2) = "OLD2";
    return table;
}

// The braces set every entity to row 0, which means that the log has no row for it. Only the three
// entities set here can be filled; any other number in a record must end in an entity error.
EntityRowTable startingRows() {
    EntityRowTable rows{};
    rows[230] = kGermanyRow;
    rows[291] = kUsaRow;
    rows[503] = kCzechRow;
    return rows;
}

// One call cell the import is expected to write. Bands count 1 to 5 for 80, 40, 20, 15 and 10 m,
// and the call is given as stored: upper case, without separators.
struct Filled {
    int row;
    Band band;
    std::string call;
};

// The filled list must name every cell that changes, because the whole table is compared
// afterwards. The errors must stand in the order in which the import reports them.
struct RecordCase {
    const char* name;
    std::string record;
    std::vector<Filled> filled;
    std::vector<std::string_view> errors;
};

const int kZone14 = LogTable::zoneRowNumber(14);

class ImportRecord : public testing::TestWithParam<RecordCase> {};

// Reads one record with the real reader, imports it into a fresh log and compares the whole table,
// so a write to a cell the case doesn't list fails too.
TEST_P(ImportRecord, FillsEmptyCallCellsAndNamesItsErrors) {
    const RecordCase& c = GetParam();
    QByteArray data = QByteArray::fromStdString(c.record);
    // QBuffer works on the byte array it is given and the record's fields point into the reader,
    // so data, buffer and reader must all outlive the import call.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer);
    AdifRecord record;
    // Stops the case if no record is read. Without it, cases that expect neither cells nor errors
    // could pass on an empty record.
    ASSERT_TRUE(reader.next(record));

    LogTable table = startingLog();
    const AdifRecordOutcome outcome = ImportAdifRecord(record, startingRows(), table);

    LogTable expected = startingLog();
    bool entityFilled = false;
    bool zoneFilled = false;
    // The two flags are derived from the listed rows. FilledCellsStay lists only the Czech row, so
    // entityFilled must be true and zoneFilled false, although zone 15 was named: its 40m cell
    // already held OLD2.
    for (const Filled& f : c.filled) {
        expected.row(f.row).call(f.band) = f.call;
        (LogTable::isZoneRow(f.row) ? zoneFilled : entityFilled) = true;
    }
    EXPECT_EQ(table, expected);
    EXPECT_EQ(outcome.entityFilled, entityFilled);
    EXPECT_EQ(outcome.zoneFilled, zoneFilled);
    // Copied into a vector so that number and order of the errors are both compared.
    EXPECT_EQ(std::vector<std::string_view>(outcome.errorPrefixes().begin(),
                                            outcome.errorPrefixes().end()),
              c.errors);
}

// A confirmed 20m contact with Germany in zone 14, with `from` replaced by `to`.
std::string contact(const std::string& from, const std::string& to) {
    // The number in each tag is the length of its value. A replacement has to carry its own
    // matching length, unless the wrong length is the point of the case.
    std::string record =
        "<CALL:6>dl1abc <BAND:3>20M <MODE:2>CW <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>";
    // An empty `from` leaves the record unchanged. Otherwise the text must occur exactly as
    // written above, case and spaces included: if find() gives npos, replace() throws
    // std::out_of_range.
    if (!from.empty())
        record.replace(record.find(from), from.size(), to);
    return record;
}

// What the unchanged contact gives: band 3 is 20m, and dl1abc is stored in upper case.
const std::vector<Filled> kBoth{{kGermanyRow, 3, "DL1ABC"}, {kZone14, 3, "DL1ABC"}};
// Entity and zone are placed independently: a record with an unusable DXCC still fills its zone
// cell, and one with an unusable CQZ still fills its entity cell.
const std::vector<Filled> kZoneOnly{{kZone14, 3, "DL1ABC"}};
const std::vector<Filled> kEntityOnly{{kGermanyRow, 3, "DL1ABC"}};
// Also expected of records that are passed over without a complaint, such as unconfirmed ones or
// those on other bands.
const std::vector<std::string_view> kNoErrors{};
const std::vector<std::string_view> kEntityError{kEntityErrorPrefix};
const std::vector<std::string_view> kZoneError{kZoneErrorPrefix};

// The cases fix the order of the checks. Confirmation comes first, so an unconfirmed record with
// band "xx" gives no error. The band is next: a 30M record without a call is passed over silently.
// Then the call, whose error stops both placements, and last entity and zone, each with its own
// error. A missing BAND is no error, but an empty one is. In CallByItsLength, length 7 takes
// "sp3q;rv" up to the next tag, and dropping the separator leaves SP3QRV.
INSTANTIATE_TEST_SUITE_P(
    Records, ImportRecord,
    testing::Values(
        RecordCase{"ConfirmedFillsEntityAndZone", contact("", ""), kBoth, kNoErrors},
        RecordCase{"LowerCaseYesAndNames", toLowerAscii(contact("", "")), kBoth, kNoErrors},
        RecordCase{"YesWithTypeAndLongerLength", contact("<QSL_RCVD:1>Y", "<QSL_RCVD:2:S>Y "),
                   kBoth, kNoErrors},
        RecordCase{"NotReceived", contact("<QSL_RCVD:1>Y", "<QSL_RCVD:1>N"), {}, kNoErrors},
        RecordCase{"Requested", contact("<QSL_RCVD:1>Y", "<QSL_RCVD:1>R"), {}, kNoErrors},
        RecordCase{"NoQslReceived", contact("<QSL_RCVD:1>Y", ""), {}, kNoErrors},
        RecordCase{"OtherConfirmationsDoNotCount",
                   contact("<QSL_RCVD:1>Y", "<LOTW_QSL_RCVD:1>Y <EQSL_QSL_RCVD:1>Y <QSL_RCVD:1>N"),
                   {},
                   kNoErrors},
        RecordCase{"FirstQslReceivedCounts",
                   contact("<QSL_RCVD:1>Y", "<QSL_RCVD:1>N <QSL_RCVD:1>Y"),
                   {},
                   kNoErrors},
        RecordCase{"OwnEntityIsNotTheContactsEntity",
                   contact("<DXCC:3>230", "<MY_DXCC:3>291 <DXCC:3>230"), kBoth, kNoErrors},
        RecordCase{"ReceiveBandIsNotTheBand", contact("<BAND:3>20M", "<BAND_RX:3>40m <BAND:3>20M"),
                   kBoth, kNoErrors},
        RecordCase{"EightyMetres",
                   contact("<BAND:3>20M", "<BAND:3>80m"),
                   {{kGermanyRow, 1, "DL1ABC"}, {kZone14, 1, "DL1ABC"}},
                   kNoErrors},
        RecordCase{"NoBand", contact("<BAND:3>20M", ""), {}, kNoErrors},
        RecordCase{"OtherBand", contact("<BAND:3>20M", "<BAND:4>160m"), {}, kNoErrors},
        RecordCase{"Centimetres", contact("<BAND:3>20M", "<BAND:4>70cm"), {}, kNoErrors},
        RecordCase{"BandNotANumber", contact("<BAND:3>20M", "<BAND:3>20x"), {}, {kBandErrorPrefix}},
        RecordCase{"EmptyBand", contact("<BAND:3>20M", "<BAND:0>"), {}, {kBandErrorPrefix}},
        RecordCase{
            "UnconfirmedBadBand", "<CALL:2>K1 <BAND:2>xx <QSL_RCVD:1>N <EOR>", {}, kNoErrors},
        RecordCase{"NoCall", contact("<CALL:6>dl1abc", ""), {}, {kCallErrorPrefix}},
        RecordCase{
            "NothingLeftOfCall", contact("<CALL:6>dl1abc", "<CALL:3> ; "), {}, {kCallErrorPrefix}},
        RecordCase{"CallByItsLength",
                   contact("<CALL:6>dl1abc ", "<CALL:7>sp3q;rv<BAND_RX:3>40m "),
                   {{kGermanyRow, 3, "SP3QRV"}, {kZone14, 3, "SP3QRV"}},
                   kNoErrors},
        RecordCase{"NoCallOffContestBand",
                   contact("<CALL:6>dl1abc <BAND:3>20M", "<BAND:3>30M"),
                   {},
                   kNoErrors},
        RecordCase{"NoDxcc", contact("<DXCC:3>230", ""), kZoneOnly, kEntityError},
        RecordCase{"EmptyDxcc", contact("<DXCC:3>230", "<DXCC:0>"), kZoneOnly, kEntityError},
        RecordCase{"DxccNotANumber", contact("<DXCC:3>230", "<DXCC:3>2a0"), kZoneOnly,
                   kEntityError},
        RecordCase{"DxccAbove550", contact("<DXCC:3>230", "<DXCC:3>551"), kZoneOnly, kEntityError},
        RecordCase{"DxccNegative", contact("<DXCC:3>230", "<DXCC:2>-1"), kZoneOnly, kEntityError},
        RecordCase{"DxccWithoutRow", contact("<DXCC:3>230", "<DXCC:1>0"), kZoneOnly, kEntityError},
        RecordCase{"DxccPaddedAndSigned", contact("<DXCC:3>230", "<DXCC:6> +230 "), kBoth,
                   kNoErrors},
        RecordCase{"NoZone", contact("<CQZ:2>14", ""), kEntityOnly, kZoneError},
        RecordCase{"EmptyZone", contact("<CQZ:2>14", "<CQZ:0>"), kEntityOnly, kZoneError},
        RecordCase{"ZoneNotANumber", contact("<CQZ:2>14", "<CQZ:2>1x"), kEntityOnly, kZoneError},
        RecordCase{"ZoneZero", contact("<CQZ:2>14", "<CQZ:1>0"), kEntityOnly, kZoneError},
        RecordCase{"Zone41", contact("<CQZ:2>14", "<CQZ:2>41"), kEntityOnly, kZoneError},
        RecordCase{"Zone40",
                   contact("<CQZ:2>14", "<CQZ:2>40"),
                   {{kGermanyRow, 3, "DL1ABC"}, {LogTable::zoneRowNumber(40), 3, "DL1ABC"}},
                   kNoErrors},
        RecordCase{"EntityErrorBeforeZoneError",
                   contact("<DXCC:3>230 <CQZ:2>14", "<CQZ:2>99"),
                   {},
                   {kEntityErrorPrefix, kZoneErrorPrefix}},
        RecordCase{"FilledCellsStay",
                   contact("<BAND:3>20M <MODE:2>CW <DXCC:3>230 <CQZ:2>14",
                           "<BAND:3>40M <MODE:2>CW <DXCC:3>503 <CQZ:2>15"),
                   {{kCzechRow, 2, "DL1ABC"}},
                   kNoErrors},
        RecordCase{"CallOverFilledEntityKeepsIt", contact("<DXCC:3>230", "<DXCC:3>503"), kZoneOnly,
                   kNoErrors},
        RecordCase{"VerificationWithoutCallStaysAsItIs",
                   contact("<BAND:3>20M <MODE:2>CW <DXCC:3>230", "<BAND:3>10m <DXCC:3>291"),
                   {{kUsaRow, 5, "DL1ABC"}, {kZone14, 5, "DL1ABC"}},
                   kNoErrors}),
    namedBy(&RecordCase::name));

// The template may name an entity 0 (the number ADIF gives no DXCC entity): its row fills.
TEST(ImportRecordEntityZero, FillsTheRowOfEntityZero) {
    // The same record as in DxccWithoutRow, where it ends in an entity error; only the row table
    // differs here.
    QByteArray data = QByteArray::fromStdString(contact("<DXCC:3>230", "<DXCC:1>0"));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer);
    AdifRecord record;
    ASSERT_TRUE(reader.next(record)); // its fields point into the reader's buffer
    EntityRowTable rows = startingRows();
    // Gives entity 0 a row. The number itself is therefore valid, and what decides is whether its
    // entry in the table is other than 0.
    rows[0] = kUsaRow;
    LogTable table = startingLog();

    const AdifRecordOutcome outcome = ImportAdifRecord(record, rows, table);

    EXPECT_TRUE(outcome.entityFilled);
    // The 20m call of this row is empty in startingLog(), so nothing stands in the way of the new
    // call.
    EXPECT_EQ(table.row(kUsaRow).call(3), "DL1ABC");
    // Zone 14 is valid as well, so neither half of the record may report an error.
    EXPECT_TRUE(outcome.errorPrefixes().empty());
}

} // namespace
