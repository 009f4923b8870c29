// SPDX-License-Identifier: GPL-3.0-or-later
// The cluster connection against a node on the loopback address that replays a recorded
// session: the log-in, the spots among the node's other lines, a dropped connection and the
// attempts after it, and input no cluster should send (a line of a megabyte, binary bytes, a
// burst of 100,000 spots).
#include "cluster/client/ClusterClient.h"
#include "common/ClusterReplayServer.h"
#include "common/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Drives ClusterClient through real sockets and observes it by its signals: the fixture collects
// each spot in `spots` and counts `finished` in `finishes`. Client and node both work through the
// event loop, so a test starts the client, lets waitFor() turn the loop until a condition on these
// holds, and only then checks the rest. The recording holds three spots, KL7SB, VK2JJM and KE0L,
// and the expected counts build on that number.
const QByteArray kRecording = ClusterReplayServer::recording(
    QStringLiteral(QUORVEL_TEST_FIXTURES "/cluster/dxspider-session.txt"));
// Its call is not in the recording, so seeing VP8PJ proves that the client got through whatever
// was sent before it.
const QByteArray kSpotLine = "DX de SP3ABC:    14025.0  VP8PJ        CW 599             1234Z\r\n";

class ClusterClientTest : public testing::Test {
protected:
    // The client is a member of the fixture, so the application object has to exist before the
    // first fixture is built.
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        QObject::connect(&client, &ClusterClient::spotReceived, &client,
                         [this](const ClusterSpot& spot) { spots.push_back(spot); });
        QObject::connect(&client, &ClusterClient::finished, &client, [this] { ++finishes; });
        // First pause and upper limit in milliseconds, small enough for several attempts within
        // one test.
        client.setRetryPauses(20, 80);
    }

    ClusterAddress addressOf(const ClusterReplayServer& server) const {
        return {QStringLiteral("127.0.0.1"), server.port()};
    }

    // Only the calls, in the order of arrival, for comparison with a plain list.
    std::vector<std::string> calls() const {
        std::vector<std::string> result;
        for (const ClusterSpot& spot : spots)
            result.push_back(spot.call);
        return result;
    }

    ClusterClient client;
    std::vector<ClusterSpot> spots;
    int finishes = 0;
};

TEST_F(ClusterClientTest, LogsInAndReadsTheSpotsOfARecordedSession) {
    ClusterReplayServer server(kRecording);
    ASSERT_TRUE(server.isListening());
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("sp3xyz")));
    ASSERT_TRUE(waitFor([&] { return spots.size() == 3; }));
    // The call was given in lower case and goes out in upper case.
    EXPECT_EQ(server.received().value(0), "SP3XYZ");
    EXPECT_EQ(calls(), (std::vector<std::string>{"KL7SB", "VK2JJM", "KE0L"}));
    EXPECT_EQ(spots[0].spotter, "S53M");
    EXPECT_DOUBLE_EQ(spots[0].frequencyKhz, 7064.6);
    EXPECT_EQ(spots[0].comment, "rtty, ufb sig");
    EXPECT_EQ(spots[0].time, "0302Z");
    EXPECT_EQ(client.state(), ClusterClient::State::Connected);
    EXPECT_EQ(client.statusText(),
              QStringLiteral("Połączono z %1 jako SP3XYZ.").arg(server.address()));
}

// Adds the parameter to the existing fixture; the parameter is the node's prompt.
class LoginPromptOfNode : public ClusterClientTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(LoginPromptOfNode, IsAnsweredWithTheCallOnce) {
    const QByteArray prompt = GetParam();
    // A prompt after the log-in (a talk or banner that looks like one) is no question to answer.
    ClusterReplayServer server(prompt + kSpotLine + prompt + "\r\n" + kSpotLine, prompt);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // Waits for the second spot, which comes after the repeated prompts, so a wrong second answer
    // has had its cause before the check below.
    ASSERT_TRUE(waitFor([&] { return spots.size() == 2; }));
    EXPECT_EQ(server.received(), QList<QByteArray>{"SP3XYZ"});
}

// Prompts with and without a line end, and one behind telnet negotiation bytes, which must be
// taken out before the text is recognised.
INSTANTIATE_TEST_SUITE_P(Prompts, LoginPromptOfNode,
                         testing::Values("login: ", "Please enter your call: ",
                                         "Please enter your callsign:\r\n",
                                         "\xff\xfb\x01\xff\xfb\x03login: "));

TEST_F(ClusterClientTest, ReconnectsAfterADropWithAShortPauseAgain) {
    ClusterReplayServer server(kRecording);
    server.setDropAfterReplay(true);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // Three sessions of three spots each make nine, so the client has come back at least twice.
    ASSERT_TRUE(waitFor([&] { return server.connections() >= 3 && spots.size() >= 9; }));
    // `finished` is for the end of all attempts; a drop that is followed by another attempt must
    // not emit it.
    EXPECT_EQ(finishes, 0);
    // Each new connection has to log in again.
    EXPECT_EQ(server.received().count("SP3XYZ"), server.connections());
    // Each session delivered lines: every pause is the first one again.
    EXPECT_EQ(client.currentPauseMs(), 20);
}

TEST_F(ClusterClientTest, PausesGrowWhileTheNodeCannotBeReached) {
    quint16 closedPort = 0;
    {
        // Lives only long enough to learn a free port; after this block nothing listens there and
        // connecting is refused.
        ClusterReplayServer gone(kRecording);
        closedPort = gone.port();
    }
    std::vector<int> pauses; // of each wait, as it begins
    ClusterClient::State last = ClusterClient::State::Stopped;
    QObject::connect(&client, &ClusterClient::statusChanged, &client, [&] {
        // The status can change more than once during one wait, so a pause is recorded only on
        // entering the state.
        if (client.state() == ClusterClient::State::Waiting && last != client.state())
            pauses.push_back(client.currentPauseMs());
        last = client.state();
    });
    ASSERT_TRUE(client.start({QStringLiteral("127.0.0.1"), closedPort}, QStringLiteral("SP3XYZ")));
    ASSERT_TRUE(waitFor([&] { return pauses.size() >= 5; }));
    // The pause doubles from 20 to 40 to 80 and then stays at the limit.
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 5),
              (std::vector<int>{20, 40, 80, 80, 80}));
    EXPECT_EQ(client.lastError(), QStringLiteral("serwer odmówił połączenia"));
    EXPECT_TRUE(client.statusText().startsWith(QStringLiteral("Błąd: serwer odmówił połączenia")));
    // The wait of 80 ms is shown as a whole second, not as 0.
    EXPECT_TRUE(client.statusText().contains(QStringLiteral("Ponowna próba za 1 s.")));
    client.stop();
    EXPECT_EQ(client.statusText(), QStringLiteral("Rozłączono."));
    // Started again, the client begins with the first pause, not the one it had grown to.
    pauses.clear();
    ASSERT_TRUE(client.start({QStringLiteral("127.0.0.1"), closedPort}, QStringLiteral("SP3XYZ")));
    ASSERT_TRUE(waitFor([&] { return !pauses.empty(); }));
    EXPECT_EQ(pauses.front(), 20);
}

TEST_F(ClusterClientTest, WithoutReconnectingADropEndsIt) {
    ClusterReplayServer server(kRecording);
    server.setDropAfterReplay(true);
    client.setReconnecting(false);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // With reconnecting off, the drop itself ends the client, which reports it once.
    ASSERT_TRUE(waitFor([&] { return finishes == 1; }));
    EXPECT_EQ(spots.size(), 3U);
    EXPECT_EQ(client.state(), ClusterClient::State::Stopped);
    EXPECT_EQ(client.lastError(), QStringLiteral("serwer zamknął połączenie"));
    // No second attempt was made.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(ClusterClientTest, RefusesACallThatCouldSendCommands) {
    ClusterReplayServer server(kRecording);
    // The refusal is the return value of start(), so no waiting is needed. A line break inside the
    // call would make the node read the rest as a command.
    EXPECT_FALSE(client.start(addressOf(server), QStringLiteral("SP3XYZ\r\nsh/dx")));
    EXPECT_EQ(client.state(), ClusterClient::State::Stopped);
}

TEST_F(ClusterClientTest, LineOfOneMegabyteIsPassedOverAndTheNextSpotRead) {
    ClusterReplayServer server(kRecording);
    server.setAfterLogin(QByteArray(1024 * 1024, 'x') + "\r\n" + kSpotLine);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // Three spots of the recording and the one behind the long line.
    ASSERT_TRUE(waitFor([&] { return spots.size() == 4; }));
    EXPECT_EQ(spots.back().call, "VP8PJ");
    // The whole megabyte counts as one line.
    EXPECT_EQ(client.droppedLines(), 1);
    // The reader must not have grown its buffer to hold the line: over a million bytes came in and
    // the capacity stays below 4096.
    EXPECT_LT(client.lineReader().capacity(), 4096U);
}

TEST_F(ClusterClientTest, BinaryBytesArePassedOver) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(256 * 1024, '\0');
    for (char& c : noise)
        c = char(random() & 0xff);
    ClusterReplayServer server(kRecording);
    // The noise may end in the middle of a line or a telnet command. The two line ends close both,
    // so the spot starts on a line of its own.
    server.setAfterLogin(noise + "\n\n" + kSpotLine);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // Waits for the last call and not for a number of spots, as the content of the noise is
    // arbitrary.
    ASSERT_TRUE(waitFor([&] { return !spots.empty() && spots.back().call == "VP8PJ"; }));
    EXPECT_EQ(client.state(), ClusterClient::State::Connected);
    EXPECT_LT(client.lineReader().capacity(), 4096U);
}

TEST_F(ClusterClientTest, BurstOfAHundredThousandSpotsArrivesWhole) {
    constexpr int kBurst = 100000;
    QByteArray burst;
    burst.reserve(kBurst * kSpotLine.size());
    for (int i = 0; i < kBurst; ++i)
        burst += kSpotLine;
    ClusterReplayServer server(kRecording);
    server.setAfterLogin(burst);
    ASSERT_TRUE(client.start(addressOf(server), QStringLiteral("SP3XYZ")));
    // 100,003 in all, with a longer limit than the default. The lines of the burst are identical,
    // so this also shows that the client passes on repeated spots.
    ASSERT_TRUE(waitFor([&] { return spots.size() == size_t(3 + kBurst); }, 240000));
    EXPECT_EQ(client.droppedLines(), 0);
}

} // namespace
