// SPDX-License-Identifier: GPL-3.0-or-later
// The live list's owner without a window: spots of a cluster node on the loopback address and
// sightings of a second source judged against one log, kept one per call and band, judged
// again when the log's table changes, and a country file that cannot be read refused.
#include "cluster/client/SpotWatch.h"
#include "common/ClusterReplayServer.h"
#include "common/EventLoop.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kAlaska = 191; // DXCC 6
constexpr Band k80m = 1;
constexpr Band k40m = 2;
constexpr Band k20m = 3;

const QByteArray kRecording = ClusterReplayServer::recording(
    QStringLiteral(QUORVEL_TEST_FIXTURES "/cluster/dxspider-session.txt"));
const QString kCty = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");

// A second source, as a digital-mode program's decodes would be.
class DecodeSource : public SightingSource {
public:
    void hear(const std::string& call, Band band, std::vector<int> zones) {
        Sighting sighting;
        sighting.source = QStringLiteral("WSJT-X");
        sighting.time = "123415";
        sighting.call = call;
        sighting.band = band;
        sighting.comment = "CQ " + call;
        sighting.spotter = "WSJT-X";
        for (const int zone : zones)
            sighting.zonesFromGrid.push_back({zone, GridZone::kAnyEntity});
        sighting.payload = QStringLiteral("reply fields");
        emit sighted(sighting);
    }
};

class SpotWatchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        ASSERT_TRUE(QFile::copy(templatePath, m_home.filePath(QStringLiteral("quorvel.csv"))));
        m_log = LoadLog(templatePath, templatePath).table;
        ASSERT_TRUE(m_node.isListening());
        QObject::connect(&m_watch, &SpotWatch::judged, &m_watch,
                         [this](const Sighting& sighting, const SpotValue& value, bool isNew) {
                             m_judged.push_back(sighting.call + (value.addsPoints() ? "+" : "") +
                                                (isNew ? "" : " again"));
                         });
    }

    ProgramPaths paths() const { return ProgramPaths::portable(m_home.path()); }

    std::vector<std::string> rows() {
        std::vector<std::string> calls;
        for (const StoredSpot* stored : m_watch.addingRows())
            calls.push_back(stored->sighting.call);
        return calls;
    }

    void connectToNode() {
        m_watch.prepare(kCty, paths());
        ASSERT_TRUE(m_watch.cluster().start({QStringLiteral("127.0.0.1"), m_node.port()},
                                            QStringLiteral("SP3XYZ")));
        ASSERT_TRUE(waitFor([&] { return m_judged.size() == 3; }));
    }

    QTemporaryDir m_home;
    LogTable m_log;
    SpotWatch m_watch{m_log};
    ClusterReplayServer m_node{kRecording};
    std::vector<std::string> m_judged;
};

TEST_F(SpotWatchTest, JudgesAndKeepsTheClusterSpots) {
    connectToNode();
    EXPECT_EQ(m_node.received().value(0), "SP3XYZ");
    // VK2JJM maps to no entity: judged, never kept.
    EXPECT_EQ(m_judged, (std::vector<std::string>{"KL7SB+", "VK2JJM", "KE0L+"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"KE0L", "KL7SB"}));
    const StoredSpot& alaska = *m_watch.addingRows().back();
    EXPECT_EQ(alaska.sighting.source, QStringLiteral("klaster"));
    EXPECT_EQ(alaska.sighting.spotter, "S53M");
    EXPECT_EQ(alaska.value.band, k40m);
    EXPECT_EQ(alaska.value.points(), 16);
    EXPECT_EQ(spotSlotsText(alaska.value, m_log), "strefa 1, KL Alaska");
}

TEST_F(SpotWatchTest, FilledSlotDropsOutWhenTheTableChangesAndComesBack) {
    connectToNode();
    m_log.row(LogTable::zoneRowNumber(1)).call(k40m) = "KL7AA";
    m_log.row(kAlaska).call(k40m) = "KL7AA";
    // Not before it is told.
    EXPECT_EQ(rows(), (std::vector<std::string>{"KE0L", "KL7SB"}));
    m_watch.tableChanged();
    EXPECT_EQ(rows(), std::vector<std::string>{"KE0L"});
    EXPECT_EQ(m_watch.store().size(), 2U); // kept, in case the change is taken back
    m_log.row(kAlaska).call(k40m).clear();
    m_watch.tableChanged();
    EXPECT_EQ(rows(), (std::vector<std::string>{"KE0L", "KL7SB"}));
    EXPECT_EQ(m_watch.addingRows().back()->value.points(), 1);
}

TEST_F(SpotWatchTest, SecondSourceSharesTheListByCallAndBand) {
    connectToNode();
    DecodeSource decodes;
    m_watch.addSource(decodes);
    // The same station on the same band: one row, the newest sighting's.
    decodes.hear("KE0L", k80m, {});
    // A grid in two zones: listed, its zone not counted as sure.
    decodes.hear("K1ABC", k20m, {4, 5});
    EXPECT_EQ(m_judged.back(), "K1ABC+");
    EXPECT_EQ(rows(), (std::vector<std::string>{"K1ABC", "KE0L", "KL7SB"}));
    const std::vector<const StoredSpot*> kept = m_watch.addingRows();
    EXPECT_EQ(m_judged[3], "KE0L+ again");
    EXPECT_EQ(kept[1]->sighting.source, QStringLiteral("WSJT-X"));
    EXPECT_EQ(kept[1]->sighting.payload.toString(), QStringLiteral("reply fields"));
    EXPECT_EQ(kept[0]->value.points(), 1);
    EXPECT_EQ(spotSlotsText(kept[0]->value, m_log), "strefa 4 lub 5, W United States");
}

TEST_F(SpotWatchTest, CountryFileThatCannotBeReadIsRefusedAndTheJudgeStays) {
    EXPECT_FALSE(m_watch.isPrepared());
    EXPECT_THROW(m_watch.prepare(m_home.filePath(QStringLiteral("none.csv")), paths()),
                 QuorvelError);
    EXPECT_FALSE(m_watch.isPrepared());
    connectToNode();
    EXPECT_THROW(m_watch.prepare(m_home.filePath(QStringLiteral("none.csv")), paths()),
                 QuorvelError);
    EXPECT_EQ(rows(), (std::vector<std::string>{"KE0L", "KL7SB"}));
}

} // namespace
