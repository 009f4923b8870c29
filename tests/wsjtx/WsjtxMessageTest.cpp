// SPDX-License-Identifier: GPL-3.0-or-later
// The datagrams of the WSJT-X / JTDX link read from bytes written as the published format
// says, and the datagrams the program sends checked byte for byte against that format.
#include "wsjtx/DatagramBytes.h"
#include "wsjtx/WsjtxMessageReader.h"
#include "wsjtx/WsjtxMessageWriter.h"

#include <gtest/gtest.h>

namespace {

// Checks the reader and the writer of the link separately, each against bytes laid out by hand
// with DatagramBytes, so that a mistake made alike in both cannot cancel out. The reader returns
// either a message or a reason for dropping the datagram, and two helpers unwrap that: this one
// fails the test on a drop and hands back a default message, the next one returns the reason.
// Tests then pick the payload type they expect from the message, while the writer tests compare
// whole datagrams as hex. No socket or event loop is involved.
WsjtxMessage read(const QByteArray& bytes) {
    WsjtxReadResult result = readWsjtxMessage(bytes);
    if (const WsjtxDrop* drop = std::get_if<WsjtxDrop>(&result))
        ADD_FAILURE() << "dropped as " << int(*drop);
    return std::holds_alternative<WsjtxMessage>(result) ? std::get<WsjtxMessage>(result)
                                                        : WsjtxMessage{};
}

// An empty result means the bytes were read as a message, which compares unequal to any drop
// reason and so fails the caller's check.
std::optional<WsjtxDrop> dropOf(const QByteArray& bytes) {
    WsjtxReadResult result = readWsjtxMessage(bytes);
    if (const WsjtxDrop* drop = std::get_if<WsjtxDrop>(&result))
        return *drop;
    return std::nullopt;
}

// The parameter is the schema number; each TEST_P below runs once for every value listed in the
// instantiation.
class SchemaTest : public testing::TestWithParam<uint32_t> {};

TEST_P(SchemaTest, ReadsADecodeFieldByField) {
    const WsjtxMessage message = read(datagrams::decode(GetParam(), "CQ DX VK9XY QG62", 1523));
    EXPECT_EQ(message.schema, GetParam());
    EXPECT_EQ(message.type, WsjtxType::Decode);
    EXPECT_EQ(message.id, "WSJT-X");
    const auto& decode = std::get<WsjtxDecodeFields>(message.payload);
    EXPECT_TRUE(decode.isNew);
    // Milliseconds since midnight: 45255000 is 12:34:15.
    EXPECT_EQ(decode.timeMs, 45255000u);
    EXPECT_EQ(decode.snr, -12);
    EXPECT_DOUBLE_EQ(decode.deltaTimeS, 0.2);
    EXPECT_EQ(decode.deltaFrequencyHz, 1523u);
    EXPECT_EQ(decode.mode, "~");
    EXPECT_EQ(decode.message, "CQ DX VK9XY QG62");
    EXPECT_FALSE(decode.lowConfidence);
    EXPECT_FALSE(decode.offAir);
    // Counts the fields after the id: new, time, SNR, time offset, audio offset, mode, message and
    // the two flags.
    EXPECT_EQ(message.fieldsRead, 9);
}

TEST_P(SchemaTest, ReadsWsjtxStatusWhole) {
    const WsjtxMessage message = read(datagrams::wsjtxStatus(GetParam(), 14074000));
    const auto& status = std::get<WsjtxStatus>(message.payload);
    EXPECT_EQ(status.dialFrequencyHz, 14074000u);
    EXPECT_EQ(status.mode, "FT8");
    EXPECT_EQ(status.report, "-15");
    EXPECT_TRUE(status.decoding);
    EXPECT_EQ(status.rxDf, 1200u);
    EXPECT_EQ(status.txDf, 1500u);
    EXPECT_EQ(status.deCall, "SP3XYZ");
    EXPECT_EQ(status.deGrid, "JO82");
    EXPECT_EQ(status.frequencyTolerance, 0xffffffffu);
    EXPECT_EQ(status.trPeriod, 15u);
    EXPECT_EQ(status.configurationName, "Default");
    // The full Status has 20 fields. The count is what tells a complete one from a shorter one,
    // because absent fields just keep their defaults.
    EXPECT_EQ(message.fieldsRead, 20);
}

INSTANTIATE_TEST_SUITE_P(Schemas, SchemaTest, testing::Values(2u, 3u));

TEST(WsjtxMessageTest, ReadsJtdxShorterStatusWithTheFieldsItHas) {
    const WsjtxMessage message = read(datagrams::jtdxStatus(2, 7074000));
    const auto& status = std::get<WsjtxStatus>(message.payload);
    // Three fields fewer than the full Status. Ending early at a field boundary is no error here:
    // what was sent is kept and the configuration name stays empty.
    EXPECT_EQ(message.fieldsRead, 17);
    EXPECT_EQ(status.dialFrequencyHz, 7074000u);
    EXPECT_EQ(status.deCall, "SP3XYZ");
    EXPECT_EQ(status.specialOperationMode, 1); // JTDX's "Tx first" in the same byte
    EXPECT_TRUE(status.configurationName.isEmpty());
}

TEST(WsjtxMessageTest, HeartbeatsOfBothProgramsAndOneWithoutMaximumSchema) {
    // Copied out by value, since the message returned by read() is gone at the end of the
    // statement and a reference into its payload would dangle.
    const auto wsjtx = std::get<WsjtxHeartbeat>(read(datagrams::wsjtxHeartbeat(2)).payload);
    EXPECT_EQ(wsjtx.maxSchema, 3u);
    EXPECT_EQ(wsjtx.version, "2.6.1");
    EXPECT_EQ(wsjtx.revision, QByteArray("8bc2a9"));
    const auto jtdx = std::get<WsjtxHeartbeat>(read(datagrams::jtdxHeartbeat(2)).payload);
    EXPECT_EQ(jtdx.version, "2.2.159");
    // The revision is optional, so a Heartbeat that ends before it is told apart from one that
    // sends an empty text.
    EXPECT_FALSE(jtdx.revision.has_value());
    // Before schema 3 a Heartbeat had no maximum schema: 2 is assumed.
    const auto old = std::get<WsjtxHeartbeat>(read(DatagramBytes().header(2, 0, "WSJT-X")).payload);
    EXPECT_EQ(old.maxSchema, 2u);
}

TEST(WsjtxMessageTest, QsoLoggedOfWsjtxAndTheShorterOneOfJtdx) {
    // The 14 fields both forms share, up to the station's own grid. The comments are written as a
    // null text and the name as an empty one, to check that the two stay different.
    DatagramBytes common;
    common.header(3, 5, "WSJT-X")
        .utcDateTime(2460000, 45300000)
        .utf8("VK9XY")
        .utf8("QG62")
        .u64(14075523)
        .utf8("FT8")
        .utf8("-12")
        .utf8("-08")
        .utf8("100")
        .nullText()
        .utf8("")
        .utcDateTime(2460000, 45240000)
        .utf8("")
        .utf8("SP3XYZ")
        .utf8("JO82");
    // The id says WSJT-X although this is the short form, so the reader has to accept it by where
    // the bytes end and not by who sent them.
    const WsjtxMessage jtdx = read(common);
    const auto& short_ = std::get<WsjtxQsoLogged>(jtdx.payload);
    EXPECT_EQ(jtdx.fieldsRead, 14);
    EXPECT_EQ(short_.dxCall, "VK9XY");
    EXPECT_EQ(short_.txFrequencyHz, 14075523u);
    EXPECT_EQ(short_.timeOff.julianDay, 2460000);
    // 45300000 ms is 12:35:00, the end of the contact; the start below, 45240000 ms, is one minute
    // earlier. Swapped times would show.
    EXPECT_EQ(short_.timeOff.timeMs, 45300000u);
    ASSERT_TRUE(short_.timeOn.has_value());
    EXPECT_EQ(short_.timeOn->timeMs, 45240000u);
    EXPECT_TRUE(short_.comments.isNull());
    EXPECT_FALSE(short_.name.isNull());
    EXPECT_EQ(short_.myGrid, "JO82");

    // Appends the two exchange texts to a copy; the shared part stays as it was, so they are the
    // sole difference between the two datagrams.
    DatagramBytes full = common;
    full.utf8("5 PL").utf8("599 15");
    const auto whole = std::get<WsjtxQsoLogged>(read(full).payload);
    EXPECT_EQ(whole.exchangeSent, "5 PL");
    EXPECT_EQ(whole.exchangeReceived, "599 15");
}

TEST(WsjtxMessageTest, ClearCloseAndLoggedAdif) {
    // Clear and Close are complete after the id, so an empty body must not count as cut.
    EXPECT_EQ(read(DatagramBytes().header(2, 3, "WSJT-X")).type, WsjtxType::Clear);
    EXPECT_EQ(read(DatagramBytes().header(3, 6, "JTDX")).type, WsjtxType::Close);
    // The text must come back unchanged, with its leading line break and its inner ones; the
    // reader passes ADIF on without parsing it.
    const QByteArray adif = "\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n<call:5>VK9XY <EOR>";
    const WsjtxMessage logged =
        read(DatagramBytes().header(3, 12, "WSJT-X").utf8(adif.toStdString()));
    EXPECT_EQ(std::get<WsjtxLoggedAdif>(logged.payload).adif, adif);
}

TEST(WsjtxMessageTest, TextsKeepTheirBytesAndNullDiffersFromEmpty) {
    // Ends after the low-confidence flag, which gives 8 fields instead of 9. A null text is sent
    // as the length 0xffffffff with no bytes after it, while an empty one has the length 0.
    const WsjtxMessage message = read(DatagramBytes()
                                          .header(2, 2, "WSJT-X")
                                          .boolean(false)
                                          .u32(0)
                                          .u32(0)
                                          .f64(-1.5)
                                          .u32(0)
                                          .nullText()
                                          .utf8("CQ SP3Ż Łódź")
                                          .boolean(true));
    const auto& decode = std::get<WsjtxDecodeFields>(message.payload);
    EXPECT_TRUE(decode.mode.isNull());
    // The Polish letters take two bytes each in UTF-8, so the length counts bytes and not
    // characters; the reader hands them on undecoded.
    EXPECT_EQ(decode.message, QByteArray("CQ SP3Ż Łódź"));
    EXPECT_TRUE(decode.lowConfidence);
    EXPECT_FALSE(decode.offAir); // the datagram ends before it: read as sent
    EXPECT_EQ(message.fieldsRead, 8);
}

TEST(WsjtxMessageTest, EveryCutOfADecodeIsReadWithItsTextOrDroppedAsCut) {
    // 70 bytes in all, with the message text ending at 68. Lengths 0 to 3 are garbage, 4 to 67 are
    // cut, and 68 and 69 are read as messages lacking two flags or one.
    const QByteArray whole = datagrams::decode(3, "K1ABC W9XYZ EN37");
    const qsizetype textEnd = whole.size() - 2; // the two flags after the text
    for (qsizetype length = 0; length < whole.size(); ++length) {
        // Puts the length into each failure message, as the assertions in the loop do not show it.
        SCOPED_TRACE(length);
        WsjtxReadResult result = readWsjtxMessage(whole.left(length));
        if (length >= textEnd) {
            ASSERT_TRUE(std::holds_alternative<WsjtxMessage>(result));
            EXPECT_EQ(std::get<WsjtxDecodeFields>(std::get<WsjtxMessage>(result).payload).message,
                      "K1ABC W9XYZ EN37");
        } else {
            ASSERT_TRUE(std::holds_alternative<WsjtxDrop>(result));
            // Below 4 bytes the magic number is incomplete, so nothing marks the datagram as one
            // of this link; from 4 on it is recognised and merely short.
            EXPECT_EQ(std::get<WsjtxDrop>(result),
                      length < 4 ? WsjtxDrop::Garbage : WsjtxDrop::Cut);
        }
    }
}

TEST(WsjtxMessageTest, DatagramsThatAreNoMessageOfTheLink) {
    struct Case {
        const char* name;
        QByteArray bytes;
        WsjtxDrop drop;
    };
    // Each case breaks one step of the reading. The oversized one holds no magic number either, so
    // getting Oversized shows that the size is checked first, and one byte over the limit tests
    // the exact boundary. The overlong id claims 2147483647 bytes where one follows, so a length
    // has to be compared with what is left before it is used. Known types that the program just
    // sends, such as Reply, count as unknown when received.
    const std::vector<Case> cases{
        {"empty", QByteArray(), WsjtxDrop::Garbage},
        {"wrong magic", DatagramBytes().u32(0xdeadbeef).u32(2).u32(0).utf8("X"),
         WsjtxDrop::Garbage},
        {"schema 1 (Qt_5_0)", DatagramBytes().header(1, 0, "WSJT-X"), WsjtxDrop::Garbage},
        {"text", QByteArray("CQ DX VK9XY QG62"), WsjtxDrop::Garbage},
        {"id longer than the datagram",
         DatagramBytes().u32(0xadbccbda).u32(2).u32(2).u32(0x7fffffff).utf8("X"), WsjtxDrop::Cut},
        {"Reply: only sent", DatagramBytes().header(2, 4, "WSJT-X"), WsjtxDrop::UnknownType},
        {"Highlight: only sent", DatagramBytes().header(2, 13, "WSJT-X"), WsjtxDrop::UnknownType},
        {"WSPR decode", DatagramBytes().header(2, 10, "WSJT-X"), WsjtxDrop::UnknownType},
        {"type 0xffffffff", DatagramBytes().header(2, 0xffffffffu, "X"), WsjtxDrop::UnknownType},
        {"Status without frequency", DatagramBytes().header(2, 1, "WSJT-X"), WsjtxDrop::Cut},
        {"time-zone QDateTime",
         DatagramBytes().header(3, 5, "WSJT-X").u64(2460000).u32(0).u8(3).utf8("Europe/Warsaw"),
         WsjtxDrop::Cut},
        {"oversized", QByteArray(kWsjtxMaxDatagramSize + 1, '\0'), WsjtxDrop::Oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dropOf(c.bytes), c.drop);
    }
}

TEST(WsjtxMessageTest, ReadsFieldsOfANewerSchemaAndPassesOverWhatFollows) {
    // Schema 4 is one above the highest the program speaks. All nine known fields are present and
    // one more text follows, which the reader must ignore instead of dropping the datagram.
    DatagramBytes newer;
    newer.u32(0xadbccbda)
        .u32(4)
        .u32(2)
        .utf8("WSJT-X")
        .boolean(true)
        .u32(1)
        .u32(2)
        .f64(0)
        .u32(900)
        .utf8("+")
        .utf8("CQ K1ABC FN42")
        .boolean(false)
        .boolean(false)
        .utf8("future field");
    EXPECT_EQ(std::get<WsjtxDecodeFields>(read(newer).payload).message, "CQ K1ABC FN42");
}

// The low-confidence flag is set to true so that a writer that leaves it out or writes a constant
// false is noticed.
WsjtxDecodeFields sampleDecode() {
    WsjtxDecodeFields decode;
    decode.timeMs = 45255000;
    decode.snr = -12;
    decode.deltaTimeS = 0.2;
    decode.deltaFrequencyHz = 1523;
    decode.mode = "~";
    decode.message = "CQ DX VK9XY QG62";
    decode.lowConfidence = true;
    return decode;
}

TEST(WsjtxWriterTest, ReplyToWsjtxIsTheDecodeFieldByField) {
    // Lacks the decode's leading "new" flag and ends with the modifier byte. A value of 0x02
    // instead of 0 shows that the argument really reaches the datagram.
    const QByteArray expected = DatagramBytes()
                                    .header(3, 4, "WSJT-X")
                                    .u32(45255000)
                                    .u32(uint32_t(-12))
                                    .f64(0.2)
                                    .u32(1523)
                                    .utf8("~")
                                    .utf8("CQ DX VK9XY QG62")
                                    .boolean(true)
                                    .u8(0x02);
    EXPECT_EQ(writeWsjtxReply("WSJT-X", 3, sampleDecode(), 0x02, WsjtxProgram::WsjtX).toHex(),
              expected.toHex());
}

TEST(WsjtxWriterTest, ReplyToJtdxEndsAfterTheMessage) {
    // Neither the low-confidence flag nor the modifier byte follows the message, though the sample
    // decode has the flag set: the program argument decides where the Reply ends.
    const QByteArray expected = DatagramBytes()
                                    .header(2, 4, "JTDX")
                                    .u32(45255000)
                                    .u32(uint32_t(-12))
                                    .f64(0.2)
                                    .u32(1523)
                                    .utf8("~")
                                    .utf8("CQ DX VK9XY QG62");
    EXPECT_EQ(writeWsjtxReply("JTDX", 2, sampleDecode(), 0, WsjtxProgram::Jtdx).toHex(),
              expected.toHex());
}

TEST(WsjtxWriterTest, ReplyCopiesANullModeAsNull) {
    WsjtxDecodeFields decode = sampleDecode();
    // A default-constructed QByteArray is null, unlike one made from "". The Reply has to give the
    // mode back as it came, so the difference must survive being written.
    decode.mode = QByteArray();
    const QByteArray written = writeWsjtxReply("WSJT-X", 2, decode, 0, WsjtxProgram::WsjtX);
    // magic, schema, type, id "WSJT-X", time, snr, dt, df: 4+4+4+(4+6)+4+4+8+4 = 42 bytes.
    EXPECT_EQ(written.mid(42, 4).toHex(), "ffffffff");
}

TEST(WsjtxWriterTest, HighlightWithColoursAndTheInvalidColourThatClears) {
    // QColor: colour model 1 (RGB), alpha, red, green, blue as 16 bits (c * 0x101), padding.
    const QByteArray set = DatagramBytes()
                               .header(3, 13, "WSJT-X")
                               .utf8("VK9XY")
                               .u8(1)
                               .u16(0xffff)
                               .u16(0xffff)
                               .u16(0xd7d7)
                               .u16(0x0000)
                               .u16(0)
                               .u8(1)
                               .u16(0xffff)
                               .u16(0)
                               .u16(0)
                               .u16(0)
                               .u16(0)
                               .boolean(false);
    // 255 * 0x101 is 0xffff and 215 * 0x101 is 0xd7d7. The foreground is black, so nothing but its
    // colour model byte of 1 separates it from the invalid colour below.
    EXPECT_EQ(writeWsjtxHighlight("WSJT-X", 3, "VK9XY", WsjtxColor{255, 215, 0},
                                  WsjtxColor{0, 0, 0}, false)
                  .toHex(),
              set.toHex());
    // The invalid QColor: colour model 0, alpha 0xffff, the rest 0.
    const QByteArray clear = DatagramBytes()
                                 .header(2, 13, "WSJT-X")
                                 .utf8("VK9XY")
                                 .u8(0)
                                 .u16(0xffff)
                                 .u16(0)
                                 .u16(0)
                                 .u16(0)
                                 .u16(0)
                                 .u8(0)
                                 .u16(0xffff)
                                 .u16(0)
                                 .u16(0)
                                 .u16(0)
                                 .u16(0)
                                 .boolean(true);
    // A missing colour still takes its full 11 bytes, one for the model and five 16-bit values, so
    // the "highlight last" flag stays at the same offset.
    EXPECT_EQ(writeWsjtxHighlight("WSJT-X", 2, "VK9XY", std::nullopt, std::nullopt, true).toHex(),
              clear.toHex());
}

TEST(WsjtxWriterTest, ReplayAndHeartbeat) {
    // A Replay is nothing but the header and the id.
    EXPECT_EQ(writeWsjtxReplay("WSJT-X", 3).toHex(),
              QByteArray(DatagramBytes().header(3, 7, "WSJT-X")).toHex());
    // The first 2 is the schema in the header, the second the highest schema offered. The datagram
    // ends after the version, with no revision, which the reader accepts too.
    EXPECT_EQ(
        writeWsjtxHeartbeat("WSJT-X", 2, 2, "Quorvel", "1.0.0").toHex(),
        QByteArray(DatagramBytes().header(2, 0, "WSJT-X").u32(2).utf8("Quorvel").utf8("1.0.0"))
            .toHex());
}

} // namespace
