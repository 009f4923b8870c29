// SPDX-License-Identifier: GPL-3.0-or-later
// The listener against real datagrams sent to it on 127.0.0.1 by a socket of the test, as
// WSJT-X and JTDX send them: a session of each program, schema 2 and 3, Clear and Close, cut
// and garbage datagrams, a burst of 10,000 decodes, and what the listener sends back.
#include "wsjtx/WsjtxListener.h"
#include "common/EventLoop.h"
#include "wsjtx/DatagramBytes.h"
#include "wsjtx/GridZones.h"
#include "wsjtx/WsjtxMessageReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs a WsjtxListener on the loopback interface and plays the radio program with a second UDP
// socket in the same thread. Signals append to plain vectors, so a test sends datagrams, waits
// until the listener has counted them as read, and then checks the vectors, the client table and
// the drop counters. Answers travel the other way: the listener writes to the port the test socket
// sent from, and the test reads them there. Since both ends share one thread, nothing arrives
// unless events are processed, so a check made without a wait would look at old state.
class WsjtxListenerTest : public testing::Test {
protected:
    // Qt's sockets need an application object for their notifications, so it has to exist before
    // the fixture constructs its members.
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        // Declared ahead of the listener, the zones are destroyed after it, so the raw pointer
        // handed over on the next line stays valid for the listener's whole life.
        zones = std::make_unique<GridZones>(
            GridZones::load(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson")));
        listener.setGridZones(zones.get());
        QObject::connect(&listener, &WsjtxListener::decodeReceived, &listener,
                         [this](const WsjtxDecode& decode) { decodes.push_back(decode); });
        QObject::connect(&listener, &WsjtxListener::cleared, &listener,
                         [this](const QByteArray& id) { clears.push_back(id); });
        QObject::connect(&listener, &WsjtxListener::clientClosed, &listener,
                         [this](const QByteArray& id) { closes.push_back(id); });
        QObject::connect(
            &listener, &WsjtxListener::qsoLogged, &listener,
            [this](const QByteArray&, const WsjtxQsoLogged& qso) { logged.push_back(qso.dxCall); });
        // Port 0 lets the system choose a free port, so parallel test runs do not collide; send()
        // asks the listener which one it got. The signals are connected before this, so no
        // datagram can be read unrecorded.
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0))
            << listener.errorString().toStdString();
        ASSERT_TRUE(program.bind(QHostAddress::LocalHost, 0));
    }

    // An ASSERT in a helper leaves just the helper, not the calling test. An empty datagram passes
    // too: 0 bytes written equals its size of 0.
    void send(const QByteArray& datagram) {
        ASSERT_EQ(program.writeDatagram(datagram, QHostAddress::LocalHost, listener.localPort()),
                  datagram.size());
    }
    long long handled() const { return listener.datagramsRead(); }
    // Waits on the count of datagrams read, which includes dropped ones, so it also works for
    // garbage that emits no signal. The count is taken before sending: with 7 already read and 3
    // sent, it waits for 10.
    void sendAndWait(const std::vector<QByteArray>& sent) {
        const long long before = handled();
        for (const QByteArray& datagram : sent)
            send(datagram);
        ASSERT_TRUE(waitFor([&] { return handled() >= before + (long long)sent.size(); }));
    }

    std::unique_ptr<GridZones> zones;
    WsjtxListener listener;
    QUdpSocket program; // plays WSJT-X or JTDX
    std::vector<WsjtxDecode> decodes;
    std::vector<QByteArray> clears, closes, logged;
};

TEST_F(WsjtxListenerTest, AWsjtxSessionInSchema3) {
    // The Heartbeat comes in schema 2 but offers 3 as its maximum, and the rest follows in schema
    // 3; the client must end up at 3. The Status precedes the decodes because they take their band
    // and dial frequency from it.
    sendAndWait({datagrams::wsjtxHeartbeat(2), datagrams::wsjtxStatus(3, 14074000),
                 datagrams::decode(3, "CQ DX VK9XY QG62", 1523),
                 datagrams::decode(3, "K1ABC W9XYZ EN37", 2100),
                 datagrams::decode(3, "TNX BOB 73 GL", 800)});
    const WsjtxClient* client = listener.client("WSJT-X");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->program, WsjtxProgram::WsjtX);
    EXPECT_EQ(client->schema, 3u);
    EXPECT_EQ(client->port, program.localPort());
    EXPECT_EQ(client->version, "2.6.1");
    ASSERT_TRUE(client->lastStatus.has_value());
    EXPECT_EQ(client->lastStatus->dialFrequencyHz, 14074000u);

    ASSERT_EQ(decodes.size(), 3u);
    EXPECT_EQ(decodes[0].call, "VK9XY");
    EXPECT_EQ(decodes[0].grid, "QG62");
    EXPECT_EQ(decodes[0].band, 3); // 20 m
    // The dial frequency plus the audio offset: 14074000 + 1523 = 14075523 Hz, which is 14075.523
    // kHz.
    EXPECT_DOUBLE_EQ(decodes[0].frequencyKhz(), 14075.523);
    // The time is in milliseconds since midnight: 45255000 ms is 45255 s, or 12 h 34 min 15 s.
    EXPECT_EQ(decodes[0].timeText(), "123415");
    EXPECT_EQ(decodes[0].program, WsjtxProgram::WsjtX);
    // In a message between two stations the second call is the sender, and the grid is the
    // sender's as well.
    EXPECT_EQ(decodes[1].call, "W9XYZ");
    EXPECT_EQ(decodes[1].grid, "EN37");
    EXPECT_EQ(decodes[1].gridZones, (std::vector<GridZone>{{4, 291}})); // the United States
    // Free text still produces a decode, with no call, so receivers of the signal have to expect
    // an empty one.
    EXPECT_TRUE(decodes[2].call.empty());
    EXPECT_EQ(listener.drops().total(), 0);

    // The Heartbeat was answered in schema 3, with 3 as the highest schema, to the client's
    // own id, address and port.
    ASSERT_TRUE(waitFor([&] { return program.hasPendingDatagrams(); }));
    const QNetworkDatagram answer = program.receiveDatagram();
    WsjtxReadResult read = readWsjtxMessage(answer.data());
    // Asserted first because std::get throws when the variant holds the other alternative, a drop.
    ASSERT_TRUE(std::holds_alternative<WsjtxMessage>(read));
    const auto& heartbeat = std::get<WsjtxMessage>(read);
    EXPECT_EQ(heartbeat.type, WsjtxType::Heartbeat);
    EXPECT_EQ(heartbeat.schema, 3u);
    EXPECT_EQ(heartbeat.id, "WSJT-X");
    EXPECT_EQ(std::get<WsjtxHeartbeat>(heartbeat.payload).maxSchema, 3u);
}

TEST_F(WsjtxListenerTest, NeverAnswersWithAHigherSchemaThanTheClients) {
    // The first Heartbeat ends after the id and so counts as offering schema 2; the second offers
    // 9, which the listener caps at its own highest, 3.
    sendAndWait({DatagramBytes().header(2, 0, "WSJT-X").bytes(), // no maximum: schema 2
                 datagrams::wsjtxHeartbeat(2, "WSJT-X - rig 2", 9)});
    std::vector<quint32> schemas;
    // The condition is tried repeatedly and the answers may arrive in separate rounds, so the
    // vector lives outside the lambda and each try drains whatever is pending.
    ASSERT_TRUE(waitFor([&] {
        while (program.hasPendingDatagrams()) {
            WsjtxReadResult read = readWsjtxMessage(program.receiveDatagram().data());
            if (const auto* message = std::get_if<WsjtxMessage>(&read))
                schemas.push_back(message->schema);
        }
        return schemas.size() == 2;
    }));
    EXPECT_EQ(schemas, (std::vector<quint32>{2, 3}));
    EXPECT_EQ(listener.client("WSJT-X")->schema, 2u);
    EXPECT_EQ(listener.client("WSJT-X - rig 2")->schema, 3u);
}

TEST_F(WsjtxListenerTest, AJtdxSessionWithItsShorterMessages) {
    // Stops after the station's own grid, without the two exchange texts that can follow it in the
    // longer form. A reader that insisted on them would drop this contact as cut.
    DatagramBytes qso;
    qso.header(2, 5, "JTDX")
        .utcDateTime(2460000, 45300000)
        .utf8("VK2ABC")
        .utf8("QF56")
        .u64(7075000)
        .utf8("FT8")
        .utf8("-12")
        .utf8("-08")
        .utf8("")
        .utf8("")
        .utf8("")
        .utcDateTime(2460000, 45240000)
        .utf8("")
        .utf8("SP3XYZ")
        .utf8("JO82");
    // The Status has to come before the decode: the 7074000 Hz it carries is what puts the decode
    // on band 2.
    sendAndWait({datagrams::jtdxHeartbeat(2), datagrams::jtdxStatus(2, 7074000),
                 datagrams::decode(2, "CQ VK2ABC QF56", 1000, "JTDX"), qso.bytes()});
    const WsjtxClient* client = listener.client("JTDX");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->program, WsjtxProgram::Jtdx);
    ASSERT_EQ(decodes.size(), 1u);
    EXPECT_EQ(decodes[0].band, 2); // 40 m
    EXPECT_EQ(decodes[0].call, "VK2ABC");
    EXPECT_EQ(decodes[0].gridZones, (std::vector<GridZone>{{30, 150}})); // Australia
    EXPECT_EQ(logged, (std::vector<QByteArray>{"VK2ABC"}));
    // Highlight Callsign is reserved in JTDX: never sent to it.
    EXPECT_FALSE(listener.sendHighlight("JTDX", "VK2ABC", WsjtxColor{255, 0, 0}, std::nullopt));
}

TEST_F(WsjtxListenerTest, DecodesBeforeAnyStatusHaveNoBandAndOtherBandsNone) {
    // Each decode is judged by the last Status before it, so the order matters: first no dial
    // frequency at all, then 18100000 Hz, then 28074000 Hz. Band 0 stands for both "unknown" and
    // "not one of the five".
    sendAndWait({datagrams::decode(2, "CQ K1ABC FN42"), datagrams::wsjtxStatus(2, 18100000),
                 datagrams::decode(2, "CQ K1ABC FN42"), datagrams::wsjtxStatus(2, 28074000),
                 datagrams::decode(2, "CQ K1ABC FN42", 2500)});
    ASSERT_EQ(decodes.size(), 3u);
    EXPECT_EQ(decodes[0].band, 0);
    EXPECT_EQ(decodes[0].dialFrequencyHz, 0u);
    EXPECT_EQ(decodes[1].band, 0); // 17 m is none of the five bands
    EXPECT_EQ(decodes[2].band, 5); // 10 m
    EXPECT_EQ(decodes[2].gridZones, (std::vector<GridZone>{{5, 291}}));
}

TEST_F(WsjtxListenerTest, ClearAndCloseOfEitherProgram) {
    // Both programs share one socket here, so the listener can tell them apart by id alone, not by
    // address and port.
    sendAndWait({datagrams::wsjtxHeartbeat(3), datagrams::jtdxHeartbeat(2),
                 DatagramBytes().header(3, 3, "WSJT-X").bytes(),
                 DatagramBytes().header(2, 3, "JTDX").bytes(),
                 DatagramBytes().header(2, 6, "JTDX").bytes()});
    EXPECT_EQ(clears, (std::vector<QByteArray>{"WSJT-X", "JTDX"}));
    EXPECT_EQ(closes, (std::vector<QByteArray>{"JTDX"}));
    // Close removes the client's entry, whereas Clear leaves it: WSJT-X was cleared as well and is
    // still listed.
    EXPECT_EQ(listener.client("JTDX"), nullptr);
    EXPECT_NE(listener.client("WSJT-X"), nullptr);
    // A message type 6 for the last client leaves the table empty.
    sendAndWait({DatagramBytes().header(3, 6, "WSJT-X").bytes()});
    EXPECT_TRUE(listener.clients().empty());
}

TEST_F(WsjtxListenerTest, CutGarbageOversizedAndUnknownDatagramsAreCountedAndPassedOver) {
    // A whole decode here is 67 bytes: 22 of header and id, 21 up to the audio offset, 5 of mode,
    // 17 of message and 2 flags. Cut to 3 bytes it lacks even the magic number; cut to 20 it ends
    // inside the id; cut to 55 it ends three characters into the message text.
    const QByteArray decode = datagrams::decode(3, "CQ K1ABC FN42");
    sendAndWait({decode.left(3), decode.left(20), decode.left(decode.size() - 12),
                 QByteArray("DX de SP3ABC: 14025.0 VP8PJ"), QByteArray(1, '\xff'),
                 QByteArray(40000, 'x'), DatagramBytes().header(2, 4, "WSJT-X").bytes(),
                 DatagramBytes().header(2, 99, "WSJT-X").bytes(), QByteArray(), decode});
    // The four are the 3-byte cut, the cluster line, the single byte and the empty datagram. The
    // two cuts that keep the magic number are counted apart, as are types 4 and 99.
    EXPECT_EQ(listener.drops().garbage, 4);
    EXPECT_EQ(listener.drops().cut, 2);
    EXPECT_EQ(listener.drops().oversized, 1);
    EXPECT_EQ(listener.drops().unknownType, 2);
    // The intact decode was sent last, so its arrival shows that the nine before it did not stop
    // the listener.
    ASSERT_EQ(decodes.size(), 1u);
    EXPECT_EQ(decodes[0].call, "K1ABC");
}

TEST_F(WsjtxListenerTest, ABurstOf10000DecodesIsReadWhole) {
    constexpr int kBurst = 10000;
    send(datagrams::wsjtxStatus(3, 14074000));
    for (int i = 0; i < kBurst; ++i) {
        // Offsets run from 200 to 2999 and then start again, so neighbouring decodes differ and a
        // lost, doubled or swapped one shows up in the check below.
        send(datagrams::decode(3, "CQ K1ABC FN42", uint32_t(200 + i % 2800)));
        // The sender and the listener share this thread: the listener reads after every
        // hundred datagrams, as a program running beside WSJT-X reads while it sends.
        if (i % 100 == 99)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitFor([&] { return decodes.size() == kBurst; }))
        << decodes.size() << " of " << kBurst << " read";
    EXPECT_EQ(listener.drops().total(), 0);
    // The one extra datagram is the Status sent ahead of the burst.
    EXPECT_EQ(listener.datagramsRead(), kBurst + 1);
    for (int i = 0; i < kBurst; ++i) {
        // ASSERT stops at the first mismatch; EXPECT could print thousands of failures after a
        // single lost decode.
        ASSERT_EQ(decodes[size_t(i)].fields.deltaFrequencyHz, uint32_t(200 + i % 2800));
        ASSERT_EQ(decodes[size_t(i)].band, 3);
    }
}

TEST_F(WsjtxListenerTest, ReplyReplayAndHighlightGoBackToTheClientFieldByField) {
    sendAndWait({datagrams::wsjtxHeartbeat(2), datagrams::wsjtxStatus(3, 14074000),
                 datagrams::decode(3, "CQ DX VK9XY QG62", 1523)});
    ASSERT_TRUE(waitFor([&] { return program.hasPendingDatagrams(); }));
    // Taken off the socket first, or it would be counted among the three datagrams awaited below
    // and shift every index.
    program.receiveDatagram(); // the Heartbeat's answer
    ASSERT_EQ(decodes.size(), 1u);
    ASSERT_TRUE(listener.sendReply(decodes[0], 0));
    ASSERT_TRUE(listener.sendReplay("WSJT-X"));
    ASSERT_TRUE(listener.sendHighlight("WSJT-X", "VK9XY", WsjtxColor{255, 215, 0},
                                       WsjtxColor{0, 0, 0}, true));
    std::vector<QByteArray> sent;
    ASSERT_TRUE(waitFor([&] {
        while (program.hasPendingDatagrams())
            sent.push_back(program.receiveDatagram().data());
        return sent.size() == 3;
    }));
    // The Reply repeats the decode without its leading "new" flag. The SNR of -12 goes out as its
    // two's complement, 0xfffffff4, and the final byte is the 0 passed to sendReply. Comparing hex
    // keeps a failure readable.
    EXPECT_EQ(sent[0].toHex(), QByteArray(DatagramBytes()
                                              .header(3, 4, "WSJT-X")
                                              .u32(45255000)
                                              .u32(uint32_t(-12))
                                              .f64(0.2)
                                              .u32(1523)
                                              .utf8("~")
                                              .utf8("CQ DX VK9XY QG62")
                                              .boolean(false)
                                              .u8(0))
                                   .toHex());
    EXPECT_EQ(sent[1].toHex(), QByteArray(DatagramBytes().header(3, 7, "WSJT-X")).toHex());
    // Each 8-bit channel is doubled into 16 bits: 215 is 0xd7, so 215 * 0x101 gives 0xd7d7. Black
    // keeps colour model 1 with all channels 0, which sets it apart from no colour.
    EXPECT_EQ(sent[2].toHex(), QByteArray(DatagramBytes()
                                              .header(3, 13, "WSJT-X")
                                              .utf8("VK9XY")
                                              .u8(1)
                                              .u16(0xffff)
                                              .u16(0xffff)
                                              .u16(0xd7d7)
                                              .u16(0)
                                              .u16(0)
                                              .u8(1)
                                              .u16(0xffff)
                                              .u16(0)
                                              .u16(0)
                                              .u16(0)
                                              .u16(0)
                                              .boolean(true))
                                   .toHex());
    // An id no client has used gives false, as there is no address to send to.
    EXPECT_FALSE(listener.sendReplay("nobody"));
}

TEST_F(WsjtxListenerTest, MulticastGroupOnTheLoopbackInterfaceOnly) {
    QNetworkInterface loopback;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            loopback = interface;
    if (!loopback.isValid())
        GTEST_SKIP() << "no loopback interface";
    const QHostAddress group(QStringLiteral("239.255.0.1"));
    // A listener of its own, since the fixture's is already bound to a unicast port; its decodes
    // land in the same vector, and nothing is sent to the other one in this test.
    WsjtxListener multicast;
    QObject::connect(&multicast, &WsjtxListener::decodeReceived, &multicast,
                     [this](const WsjtxDecode& decode) { decodes.push_back(decode); });
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    const quint16 port = probe.localPort(); // a free port for the group
    probe.close();
    // Whether loopback takes multicast depends on the machine, so a refusal skips the test instead
    // of failing it.
    if (!multicast.listenMulticast(group, port, loopback))
        GTEST_SKIP() << "the loopback interface takes no multicast group here: "
                     << multicast.errorString().toStdString();
    QUdpSocket sender;
    // Binding comes first because Qt applies the multicast interface and the socket options to an
    // open socket.
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    // Never off this machine: out through the loopback interface, time to live 0.
    sender.setMulticastInterface(loopback);
    sender.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
    // Lets the host deliver the datagram to its own group members; with a time to live of 0 that
    // is the one way it can arrive.
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    // Read back before anything is sent, so that no datagram goes out with a larger time to live
    // if the option did not take.
    if (sender.socketOption(QAbstractSocket::MulticastTtlOption).toInt() != 0)
        GTEST_SKIP() << "the time to live of multicast datagrams cannot be set to 0";
    sender.writeDatagram(datagrams::decode(3, "CQ VK9XY QG62"), group, port);
    if (!waitFor([&] { return !decodes.empty(); }, 3000))
        GTEST_SKIP() << "multicast datagrams are not delivered on the loopback interface here "
                        "(no multicast route on lo)";
    EXPECT_EQ(decodes[0].call, "VK9XY");
    // The client's address is the sender's own, not the group's, so answers go to the program and
    // not to the whole group.
    EXPECT_EQ(multicast.client("WSJT-X")->address, QHostAddress(QHostAddress::LocalHost));
}

} // namespace
