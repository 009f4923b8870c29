// SPDX-License-Identifier: GPL-3.0-or-later
// The decodes of WSJT-X and JTDX in the live list without a window: real datagrams sent on
// 127.0.0.1 by a socket playing the program, judged through the same watch and call-sign
// lookup as cluster spots (a grid decides the zone only among the zones of an entity that
// spans several), Clear and Close, logged contacts kept without touching the log, and the
// Highlight Callsign datagrams sent back as slots are filled and emptied.
#include "wsjtx/WsjtxSource.h"
#include "cluster/client/SpotWatch.h"
#include "common/EventLoop.h"
#include "core/LogFile.h"
#include "wsjtx/DatagramBytes.h"
#include "wsjtx/DecodeHighlighter.h"
#include "wsjtx/ProgramDatagrams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr Band k20m = 3;
const QString kCty = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
const datagrams::Rgb kRed{155, 0, 0};
constexpr int kUnitedStatesDxcc = 291;
const datagrams::Rgb kTeal{0, 83, 107};
const datagrams::Rgb kWhite{255, 255, 255};

class WsjtxSourceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        ASSERT_TRUE(QFile::copy(templatePath, m_home.filePath(QStringLiteral("quorvel.csv"))));
        m_log = LoadLog(templatePath, templatePath).table;
        m_watch.prepare(kCty, ProgramPaths::portable(m_home.path()));
        m_source.setGridZones(
            GridZones::load(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson")));
        m_source.attachTo(m_watch);
        ASSERT_TRUE(m_source.listener().listen(QHostAddress::LocalHost, 0));
        ASSERT_TRUE(m_program.bind(QHostAddress::LocalHost, 0));
    }

    // Sends the datagrams and waits until the listener has read them all; what the listener
    // sent back is gathered in m_back.
    void send(const std::vector<QByteArray>& sent) {
        const long long before = m_source.listener().datagramsRead();
        for (const QByteArray& datagram : sent)
            ASSERT_EQ(m_program.writeDatagram(datagram, QHostAddress::LocalHost,
                                              m_source.listener().localPort()),
                      datagram.size());
        ASSERT_TRUE(waitFor([&] {
            return m_source.listener().datagramsRead() >= before + (long long)sent.size();
        }));
        QCoreApplication::processEvents();
        gatherBack();
    }
    void gatherBack() {
        // Datagrams on the loopback arrive at once; a short wait lets the last one in.
        waitFor([] { return false; }, 100);
        while (m_program.hasPendingDatagrams()) {
            const QByteArray data = m_program.receiveDatagram().data();
            if (data.size() > 12 && data[11] == 13) // Highlight Callsign
                m_back.push_back(data);
        }
    }
    void startWsjtx() { send({datagrams::wsjtxHeartbeat(3), datagrams::wsjtxStatus(3, 14074000)}); }

    std::vector<std::string> rows() {
        std::vector<std::string> calls;
        for (const StoredSpot* stored : m_watch.addingRows())
            calls.push_back(stored->sighting.call);
        return calls;
    }
    std::string slotsOf(const std::string& call) {
        for (const StoredSpot* stored : m_watch.addingRows())
            if (stored->sighting.call == call)
                return spotSlotsText(stored->value, m_log);
        return "not listed";
    }

    QTemporaryDir m_home;
    LogTable m_log;
    SpotWatch m_watch{m_log};
    WsjtxSource m_source;
    QUdpSocket m_program; // plays WSJT-X or JTDX
    std::vector<QByteArray> m_back;
};

struct DecodeCase {
    const char* message;
    const char* call;
    const char* shown; // the slots as the list shows them, or "not listed"
};

TEST_F(WsjtxSourceTest, DecodesAreJudgedLikeSpotsWithTheGridOnlyWithinTheEntitysZones) {
    startWsjtx();
    const DecodeCase cases[] = {
        // EN61 (Chicago) is zone 4; the country file says 5 for a K1.
        {"CQ K1ABC EN61", "K1ABC", "strefa 4, W United States"},
        // Germany has one zone: a grid, even a wrong one, changes nothing.
        {"CQ DL1AA EN61", "DL1AA", "strefa 14, DL Federal Rep. of Germany"},
        // A square of another entity's zone (Quebec's north, zone 2) gives a W no zone 2.
        {"CQ POTA K2XYZ FO33", "K2XYZ", "strefa 5, W United States"},
        // An RA9A is zone 17 by its call; from Novosibirsk (NO15) it is zone 18.
        {"CQ RA9ABC NO15", "RA9ABC", "strefa 18, UA9 Russia (Asiatic)"},
        // Nei Mongol beside the Argun: Russia's zone 18 across the river is no Chinese zone.
        {"CQ BY3GA ON99", "BY3GA", "strefa 23, BY China"},
        // A St. Petersburg call (zone 16) in Komi (Syktyvkar, LP51) is in zone 17.
        {"CQ RA1AB LP51", "RA1AB", "strefa 17, UA Russia (European)"},
        // The sender of an answer, without a grid: the country file's zone.
        {"SP3XYZ KL7SB -12", "KL7SB", "strefa 1, KL Alaska"},
        {"TNX 73 GL", "", "not listed"},
        {"CQ XX9XX JO82", "XX9XX", "not listed"},
    };
    std::vector<QByteArray> sent;
    for (const DecodeCase& c : cases)
        sent.push_back(datagrams::decode(3, c.message));
    send(sent);
    for (const DecodeCase& c : cases)
        EXPECT_EQ(slotsOf(c.call), c.shown) << c.message;
    const StoredSpot& first = *m_watch.addingRows().back();
    EXPECT_EQ(first.sighting.source, QStringLiteral("WSJT-X"));
    EXPECT_EQ(first.sighting.time, "123415");
    EXPECT_EQ(first.value.band, k20m);
    EXPECT_DOUBLE_EQ(first.sighting.frequencyKhz, 14075.523);
    EXPECT_EQ(first.sighting.comment, "CQ K1ABC EN61");
    const std::optional<WsjtxDecode> decode = decodeOf(first.sighting);
    ASSERT_TRUE(decode.has_value());
    EXPECT_EQ(decode->fields.message, "CQ K1ABC EN61");
    EXPECT_EQ(decode->fields.mode, "~");
    EXPECT_EQ(decode->fields.snr, -12);
    EXPECT_EQ(decode->clientId, "WSJT-X");
}

TEST_F(WsjtxSourceTest, DecodeBeforeAnyStatusHasNoBandAndIsNotKept) {
    send({datagrams::wsjtxHeartbeat(3), datagrams::decode(3, "CQ K1ABC EN61")});
    EXPECT_TRUE(rows().empty());
}

TEST_F(WsjtxSourceTest, ClearAndCloseForgetOnlyThatProgramsDecodes) {
    startWsjtx();
    send({datagrams::jtdxHeartbeat(2), datagrams::jtdxStatus(2, 7074000),
          datagrams::decode(3, "CQ K1ABC EN61"), datagrams::decode(2, "CQ DL1AA JO31", 900, "JTDX"),
          datagrams::decode(3, "CQ KL7SB BP51")});
    EXPECT_EQ(rows(), (std::vector<std::string>{"KL7SB", "DL1AA", "K1ABC"}));
    EXPECT_EQ(m_watch.addingRows()[1]->sighting.source, QStringLiteral("JTDX"));
    send({datagrams::clear(3)});
    EXPECT_EQ(rows(), std::vector<std::string>{"DL1AA"});
    send({datagrams::close(2, "JTDX")});
    EXPECT_TRUE(rows().empty());
}

TEST_F(WsjtxSourceTest, LoggedContactIsKeptOnceAndItsSlotStaysWanted) {
    startWsjtx();
    send({datagrams::decode(3, "CQ K1ABC EN61")});
    const LogTable before = m_log;
    // WSJT-X sends both for one contact.
    send({datagrams::qsoLogged(3, "K1ABC", 14075523),
          datagrams::loggedAdif(3, "<adif_ver:5>3.1.0<eoh>\n<call:5>K1ABC <band:3>20m "
                                   "<mode:3>FT8 <qso_date_off:8>20261218 <time_off:6>123500 "
                                   "<freq:9>14.075523 <eor>")});
    ASSERT_EQ(m_watch.workedContacts().size(), 1u);
    const WorkedContact& worked = m_watch.workedContacts()[0];
    EXPECT_EQ(worked.call, "K1ABC");
    EXPECT_EQ(worked.band, k20m);
    EXPECT_EQ(worked.timeOff, QStringLiteral("2026-12-18T12:35:00Z"));
    EXPECT_EQ(worked.source, QStringLiteral("WSJT-X"));
    // Logged without a grid: the zone of the grid it was heard with.
    EXPECT_EQ(worked.zonesFromGrid, (std::vector<GridZone>{{4, kUnitedStatesDxcc}}));
    EXPECT_TRUE(m_watch.isWorked("K1ABC", k20m));
    EXPECT_EQ(rows(), std::vector<std::string>{"K1ABC"});
    EXPECT_EQ(m_log, before);
    // A record without a band of the five is no contact of the list.
    send({datagrams::loggedAdif(3, "<call:5>W1AW <band:4>160m <eor>")});
    EXPECT_EQ(m_watch.workedContacts().size(), 1u);
    // Never heard, logged with a six-place grid: that grid's zone.
    send({datagrams::loggedAdif(3, "<call:4>W6XX <band:3>20m <gridsquare:6>cm87wj "
                                   "<qso_date_off:8>20261218 <time_off:4>1240 <eor>")});
    ASSERT_EQ(m_watch.workedContacts().size(), 2u);
    EXPECT_EQ(m_watch.workedContacts()[1].grid, "CM87WJ");
    EXPECT_EQ(m_watch.workedContacts()[1].zonesFromGrid,
              (std::vector<GridZone>{{3, kUnitedStatesDxcc}}));
}

TEST_F(WsjtxSourceTest, HighlightFollowsTheSlotsAndTheBand) {
    DecodeHighlighter highlighter(m_source.listener(), m_watch);
    startWsjtx();
    m_back.clear();
    // Zone 1 filled on 20 m: KL7SB adds the entity only.
    m_log.row(LogTable::zoneRowNumber(1)).call(k20m) = "KL7AA";
    m_watch.tableChanged();
    send({datagrams::decode(3, "CQ K1ABC EN61"), datagrams::decode(3, "CQ KL7SB BP51"),
          datagrams::decode(3, "CQ K1ABC EN61")});
    EXPECT_EQ(m_back, (std::vector<QByteArray>{datagrams::highlight(3, "K1ABC", kRed, kWhite),
                                               datagrams::highlight(3, "KL7SB", kTeal, kWhite)}));
    // Zone 4 filled: K1ABC adds the entity only; the United States too: its mark goes.
    m_back.clear();
    ASSERT_EQ(m_watch.addingRows().front()->sighting.call, "K1ABC");
    const int usaRow = m_watch.addingRows().front()->value.slotList()[1].row;
    m_log.row(LogTable::zoneRowNumber(4)).call(k20m) = "K9AA";
    m_watch.tableChanged();
    m_log.row(usaRow).call(k20m) = "K9AA";
    m_watch.tableChanged();
    // Both undone.
    m_log.row(LogTable::zoneRowNumber(4)).call(k20m).clear();
    m_log.row(usaRow).call(k20m).clear();
    m_watch.tableChanged();
    gatherBack();
    EXPECT_EQ(m_back,
              (std::vector<QByteArray>{datagrams::highlight(3, "K1ABC", kTeal, kWhite),
                                       datagrams::highlight(3, "K1ABC", std::nullopt, std::nullopt),
                                       datagrams::highlight(3, "K1ABC", kRed, kWhite)}));
    // Another band: the marks of 20 m go.
    m_back.clear();
    send({datagrams::wsjtxStatus(3, 7074000)});
    EXPECT_EQ(m_back.size(), 2u);
    EXPECT_EQ(highlighter.markedCount(), 0u);
    // Off: nothing is sent.
    highlighter.setEnabled(false);
    m_back.clear();
    send({datagrams::decode(3, "CQ K1ABC EN61")});
    EXPECT_TRUE(m_back.empty());
}

// The link started while WSJT-X already ran: its first decodes come before its Heartbeat says
// which program it is; they are marked once it does.
TEST_F(WsjtxSourceTest, DecodeBeforeTheHeartbeatIsMarkedOnceTheProgramIsKnown) {
    DecodeHighlighter highlighter(m_source.listener(), m_watch);
    send({datagrams::wsjtxStatus(3, 14074000), datagrams::decode(3, "CQ K1ABC EN61")});
    EXPECT_TRUE(m_back.empty());
    EXPECT_EQ(highlighter.markedCount(), 0u);
    send({datagrams::wsjtxHeartbeat(3)});
    EXPECT_EQ(m_back, std::vector<QByteArray>{datagrams::highlight(3, "K1ABC", kRed, kWhite)});
    EXPECT_EQ(highlighter.markedCount(), 1u);
}

TEST_F(WsjtxSourceTest, TurningHighlightOffTakesEveryMarkBackAndJtdxGetsNone) {
    DecodeHighlighter highlighter(m_source.listener(), m_watch);
    startWsjtx();
    send({datagrams::jtdxHeartbeat(2), datagrams::jtdxStatus(2, 14074000),
          datagrams::decode(2, "CQ DL1AA JO31", 900, "JTDX")});
    EXPECT_TRUE(m_back.empty());
    send({datagrams::decode(3, "CQ DL1AA JO31")});
    EXPECT_EQ(m_back, std::vector<QByteArray>{datagrams::highlight(3, "DL1AA", kRed, kWhite)});
    m_back.clear();
    highlighter.setEnabled(false);
    gatherBack();
    EXPECT_EQ(m_back, std::vector<QByteArray>{
                          datagrams::highlight(3, "DL1AA", std::nullopt, std::nullopt)});
}

} // namespace
