// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifEncoding.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "adif/AdifValues.h"
#include "common/CaseName.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks how the ADIF reader settles the encoding of a file, how it measures field lengths given
// in characters or in bytes, and what form a call takes on its way to the log. The file cases run
// as raw bytes through the reader, and the call and encoding it returns then go to logCallSign, so
// both steps are tested as a chain. The detector is also fed block by block on its own, to pin
// down when its verdict changes. A separate table checks how frequencies in megahertz are placed
// on the contest bands.
struct Read {
    AdifTextEncoding encoding;
    std::string call;
    std::string name;
};

// The first record's CALL and NAME values as the reader takes them.
Read readFirst(const std::string& text) {
    QByteArray data = QByteArray::fromStdString(text);
    // The buffer reads straight from data, so data has to live as long as the reader does.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    AdifReader reader(buffer);
    AdifRecord record;
    if (!reader.next(record))
        return {};
    const AdifField* call = record.find("CALL");
    const AdifField* name = record.find("NAME");
    // The values are copied into strings because the record they belong to is gone once this
    // function returns.
    return {record.encoding, call ? std::string(call->value) : std::string(),
            name ? std::string(name->value) : std::string()};
}

struct EncodingCase {
    const char* name;
    std::string text;
    AdifTextEncoding encoding;
    std::string call; // the value as read
    // Bytes in Windows-1250, with the slashed zero replaced by a digit: "SM\xC3\x98" read as UTF-8
    // is to become "SM0".
    std::string logCall;
    // False when a character of the call has no place in Windows-1250, or when a byte is undefined
    // there.
    bool representable;
};

// The parameterised tests run under the name Files/FileEncoding, so the plain tests below can use
// the name FileEncoding without sharing this fixture.
class FileEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(FileEncoding, DecidesTheReadingAndTheCallForTheLog) {
    const EncodingCase& c = GetParam();
    const Read read = readFirst(c.text);
    EXPECT_EQ(read.encoding, c.encoding);
    EXPECT_EQ(read.call, c.call);
    // The call is still in the bytes of the file, so the encoding has to go with it: C3 98 is one
    // letter in UTF-8 but two separate bytes in Windows-1250.
    const LogCallSign call = logCallSign(read.call, read.encoding);
    EXPECT_EQ(call.representable, c.representable);
    if (c.representable) { // otherwise the call never reaches the log
        EXPECT_EQ(call.call, c.logCall);
    }
}

// Lengths are chosen to fit one way of counting. "DJ\xC3\x98GM" is 5 characters in 6 bytes and
// appears with both lengths; the quoted name is 5 characters in 9 bytes, the comment with the euro
// sign 3 in 5. Some literals are split in two because a hex escape takes in every hex digit that
// follows: "\x9E" joined to "Ala" would swallow the A. In the last case the B3 in the name makes
// the file Windows-1250 before the call is looked at.
INSTANTIATE_TEST_SUITE_P(
    Files, FileEncoding,
    testing::Values(EncodingCase{"Ascii", "<CALL:5>DL1AA <EOR>", AdifTextEncoding::Ascii, "DL1AA",
                                 "DL1AA", true},
                    // A Windows-1250 "ł" alone is no UTF-8.
                    EncodingCase{"Cp1250", "<NAME:4>Pawe\xB3 <CALL:6>SP3\xA3\xD3W <EOR>",
                                 AdifTextEncoding::Cp1250, "SP3\xA3\xD3W", "SP3\xA3\xD3W", true},
                    // Slashed zero, length counting characters: bytes would cut it inside "Ø".
                    EncodingCase{"Utf8LengthInCharacters", "<CALL:3>SM\xC3\x98 <EOR>",
                                 AdifTextEncoding::Utf8, "SM\xC3\x98", "SM0", true},
                    // Bytes would leave the last letter behind, before the next tag.
                    EncodingCase{"Utf8LengthInCharactersMidCall",
                                 "<CALL:5>DJ\xC3\x98GM<MODE:2>CW <EOR>", AdifTextEncoding::Utf8,
                                 "DJ\xC3\x98GM", "DJ0GM", true},
                    EncodingCase{"Utf8LengthInBytes", "<CALL:6>DJ\xC3\x98GM <EOR>",
                                 AdifTextEncoding::Utf8, "DJ\xC3\x98GM", "DJ0GM", true},
                    // Quotation marks and the euro sign take three bytes in UTF-8; Windows-1250
                    // would read "SM\xC3" as the call.
                    EncodingCase{"Utf8ThreeByteQuotesFirst",
                                 "<NAME:5>\xE2\x80\x9E"
                                 "Ala\xE2\x80\x9D <CALL:3>SM\xC3\x98 <EOR>",
                                 AdifTextEncoding::Utf8, "SM\xC3\x98", "SM0", true},
                    EncodingCase{"Utf8ThreeByteEuroFirst",
                                 "<COMMENT:3>5 \xE2\x82\xAC <CALL:3>SM\xC3\x98 <EOR>",
                                 AdifTextEncoding::Utf8, "SM\xC3\x98", "SM0", true},
                    EncodingCase{"ByteOrderMark", "\xEF\xBB\xBF<CALL:5>DL1AA <EOR>",
                                 AdifTextEncoding::Utf8, "DL1AA", "DL1AA", true},
                    // Cyrillic has no place in Windows-1250.
                    EncodingCase{"CharacterWindows1250Lacks",
                                 "<CALL:4>\xD0\xAF"
                                 "1AB <EOR>",
                                 AdifTextEncoding::Utf8,
                                 "\xD0\xAF"
                                 "1AB",
                                 "", false},
                    // Undefined in Windows-1250, whatever the file is.
                    EncodingCase{"UndefinedByte",
                                 "<NAME:2>\xB3x <CALL:4>K\x81"
                                 "1A <EOR>",
                                 AdifTextEncoding::Cp1250,
                                 "K\x81"
                                 "1A",
                                 "K\x81"
                                 "1A",
                                 false}),
    namedBy(&EncodingCase::name));

TEST(FileEncoding, Utf8NameOfPolishLettersReadByCharacters) {
    // As a Log4OM export writes it: 56 characters, 59 bytes.
    const std::string name = "Polski Zwi\xC4\x85zek Kr\xC3\xB3tkofalowc\xC3\xB3w Polish Amateur "
                             "Radio Union";
    // The three Polish letters take two bytes each, which makes the difference between 56 and 59.
    // Counting 56 bytes would lose the final "ion".
    const Read read = readFirst("<NAME:56>" + name + " <CALL:5>SP0AA <EOR>");
    EXPECT_EQ(read.name, name);
    // In Windows-1250 each of these letters is a single byte, B9 for "ą" and F3 for "ó".
    EXPECT_EQ(valueInCp1250(read.name, read.encoding),
              "Polski Zwi\xB9zek Kr\xF3tkofalowc\xF3w Polish Amateur Radio Union");
}

TEST(FileEncoding, DetectorSettlesOnTheFirstByteThatIsNoUtf8) {
    AdifEncodingDetector detector;
    // C5 82 is a complete two-byte character, enough to move the verdict from Ascii to Utf8.
    detector.feed("abc \xC5\x82", 6);
    EXPECT_EQ(detector.encoding(), AdifTextEncoding::Utf8);
    // A lead byte at the end of a block is not yet an error; the detector has to remember it until
    // the next block brings the byte that completes it.
    detector.feed("\xC5", 1); // a character split between two blocks
    detector.feed("\x82 ok", 4);
    EXPECT_EQ(detector.encoding(), AdifTextEncoding::Utf8);
    // B3 can only continue a character, and none is open here, so the text cannot be UTF-8.
    detector.feed("\xB3", 1);
    EXPECT_EQ(detector.encoding(), AdifTextEncoding::Cp1250);
    // The verdict is final: valid UTF-8 that comes later does not bring Utf8 back.
    detector.feed("\xC5\x82", 2);
    EXPECT_EQ(detector.encoding(), AdifTextEncoding::Cp1250);
}

struct FrequencyCase {
    const char* name;
    // The text as a FREQ field would hold it, blanks and sign included.
    const char* megahertz;
    AdifBand::Kind kind;
    // 1 to 5 stand for 80, 40, 20, 15 and 10 metres; 0 goes with a frequency that is on none of
    // them.
    Band band;
};

class BandFromFrequency : public testing::TestWithParam<FrequencyCase> {};

TEST_P(BandFromFrequency, UsesTheAdifBandLimits) {
    const AdifBand band = bandFromFrequency(GetParam().megahertz);
    EXPECT_EQ(band.kind, GetParam().kind);
    // The band is compared for refused frequencies too, so it must be 0 there and not a leftover
    // value.
    EXPECT_EQ(band.band, GetParam().band);
}

// Both edges belong to the band: 7.3 is still band 2, 7.301 is Other. Other means a number outside
// the five bands, such as 10.136, and Invalid means text that is no number, such as "14,074" with
// its comma or an empty field. Blanks around the number and a leading plus are accepted.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, BandFromFrequency,
    testing::Values(FrequencyCase{"EightyLowerEdge", "3.5", AdifBand::Kind::Contest, 1},
                    FrequencyCase{"EightyUpperEdge", "4.000", AdifBand::Kind::Contest, 1},
                    FrequencyCase{"FortyLowerEdge", "7.000", AdifBand::Kind::Contest, 2},
                    FrequencyCase{"Forty", "7.074", AdifBand::Kind::Contest, 2},
                    FrequencyCase{"FortyPhone", "7.250", AdifBand::Kind::Contest, 2},
                    FrequencyCase{"FortyUpperEdge", "7.3", AdifBand::Kind::Contest, 2},
                    FrequencyCase{"TwentyLowerEdge", "14", AdifBand::Kind::Contest, 3},
                    FrequencyCase{"Twenty", " 14.074000 ", AdifBand::Kind::Contest, 3},
                    FrequencyCase{"TwentyUpperEdge", "14.350", AdifBand::Kind::Contest, 3},
                    FrequencyCase{"FifteenLowerEdge", "21.000", AdifBand::Kind::Contest, 4},
                    FrequencyCase{"Fifteen", "21.45", AdifBand::Kind::Contest, 4},
                    FrequencyCase{"TenLowerEdge", "28.0", AdifBand::Kind::Contest, 5},
                    FrequencyCase{"Ten", "+28.074", AdifBand::Kind::Contest, 5},
                    FrequencyCase{"TenUpperEdge", "29.7", AdifBand::Kind::Contest, 5},
                    FrequencyCase{"JustBelowEighty", "3.499", AdifBand::Kind::Other, 0},
                    FrequencyCase{"JustAboveForty", "7.301", AdifBand::Kind::Other, 0},
                    FrequencyCase{"Thirty", "10.136", AdifBand::Kind::Other, 0},
                    FrequencyCase{"JustAboveTwenty", "14.351", AdifBand::Kind::Other, 0},
                    FrequencyCase{"Satellite", "2400.1", AdifBand::Kind::Other, 0},
                    FrequencyCase{"NoNumber", "14,074", AdifBand::Kind::Invalid, 0},
                    FrequencyCase{"Empty", "", AdifBand::Kind::Invalid, 0}),
    namedBy(&FrequencyCase::name));

} // namespace
