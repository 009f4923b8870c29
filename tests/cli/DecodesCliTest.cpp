// SPDX-License-Identifier: GPL-3.0-or-later
// `decodes` end to end: a socket of the test plays WSJT-X on 127.0.0.1 and sends the tool
// datagrams written byte by byte; the tool prints, as JSON Lines, the stations that would add
// points to the log (once a band; a decode flagged off air, as from a WAV file played back, is
// judged like a live one) and the contacts WSJT-X logged, marks them in WSJT-X with
// --highlight, and ends when WSJT-X closes.
#include "CliRunner.h"
#include "common/CaseName.h"
#include "common/EventLoop.h"
#include "core/LogFile.h"
#include "wsjtx/DatagramBytes.h"
#include "wsjtx/ProgramDatagrams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

const QString kCty = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");

// A decode flagged off air: WSJT-X decoding a WAV file instead of the receiver.
QByteArray offAirDecode(std::string_view message) {
    return DatagramBytes()
        .header(3, 2, "WSJT-X")
        .boolean(true)
        .u32(45270000)
        .u32(uint32_t(-7))
        .f64(0.1)
        .u32(900)
        .utf8("~")
        .utf8(message)
        .boolean(false)
        .boolean(true)
        .bytes();
}

class DecodesCli : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        ASSERT_TRUE(QFile::copy(templatePath, home("quorvel.csv")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson"),
                                home("cq-zones.geojson")));
        SaveLog(LoadLog(templatePath, templatePath).table, home("log.csv"));
        ASSERT_TRUE(m_program.bind(QHostAddress::LocalHost, 0));
        // A port free a moment ago for the tool to listen on.
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
        m_port = probe.localPort();
    }

    QString home(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }

    void start(const QStringList& more) {
        m_process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
                        QStringList{"--home", m_home.path(), "decodes", home("log.csv"), "--udp",
                                    QStringLiteral("127.0.0.1:%1").arg(m_port), "--cty", kCty} +
                            more);
        ASSERT_TRUE(m_process.waitForStarted());
        // The tool answers a Heartbeat once it listens.
        QDeadlineTimer deadline(60000);
        while (!m_program.hasPendingDatagrams()) {
            ASSERT_FALSE(deadline.hasExpired()) << m_process.readAllStandardError().toStdString();
            ASSERT_EQ(m_process.state(), QProcess::Running)
                << m_process.readAllStandardError().toStdString();
            send(datagrams::wsjtxHeartbeat(3));
            m_program.waitForReadyRead(100);
        }
        m_back.push_back(m_program.receiveDatagram().data());
    }
    void send(const QByteArray& datagram) {
        ASSERT_EQ(m_program.writeDatagram(datagram, QHostAddress::LocalHost, m_port),
                  datagram.size());
    }
    // Waits for the tool to end and gathers what it sent back.
    CliResult finish() {
        QDeadlineTimer deadline(120000);
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
            m_process.waitForFinished(20);
        while (m_program.hasPendingDatagrams() || m_program.waitForReadyRead(200))
            m_back.push_back(m_program.receiveDatagram().data());
        const QByteArray out = m_process.readAllStandardOutput();
        return {m_process.exitCode(), QString::fromUtf8(out),
                QString::fromUtf8(m_process.readAllStandardError()), out};
    }

    static QJsonObject object(const QString& line) {
        return QJsonDocument::fromJson(line.toUtf8()).object();
    }

    QTemporaryDir m_home;
    QUdpSocket m_program; // plays WSJT-X
    quint16 m_port = 0;
    QProcess m_process;
    std::vector<QByteArray> m_back;
};

TEST_F(DecodesCli, PrintsTheStationsThatAddPointsAsJsonLinesUntilClose) {
    start({"--json", "--highlight", "--for", "100"});
    send(datagrams::wsjtxStatus(3, 14074000));
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    send(datagrams::decode(3, "CQ K1ABC EN61")); // the next period: no second line
    send(datagrams::decode(3, "TNX 73 GL"));
    send(offAirDecode("SP3XYZ DL1AA JO31"));
    send(datagrams::decode(3, "CQ K2XYZ EN91"));
    send(datagrams::qsoLogged(3, "K1ABC", 14075523));
    send(datagrams::close(3));
    const CliResult result = finish();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << result.out.toStdString();

    const QJsonObject usa = object(lines[0]);
    EXPECT_EQ(usa["time"].toString(), "123415");
    EXPECT_EQ(usa["source"].toString(), "wsjtx");
    EXPECT_EQ(usa["client"].toString(), "WSJT-X");
    EXPECT_EQ(usa["mode"].toString(), "FT8");
    EXPECT_EQ(usa["band"].toString(), "20m");
    EXPECT_DOUBLE_EQ(usa["dial_khz"].toDouble(), 14074.0);
    EXPECT_EQ(usa["offset_hz"].toInt(), 1523);
    EXPECT_EQ(usa["snr"].toInt(), -12);
    EXPECT_EQ(usa["call"].toString(), "K1ABC");
    EXPECT_EQ(usa["grid"].toString(), "EN61");
    EXPECT_EQ(usa["message"].toString(), "CQ K1ABC EN61");
    const QJsonArray found = usa["slots"].toArray();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].toObject()["kind"].toString(), "zone");
    EXPECT_EQ(found[0].toObject()["numbers"].toArray(), QJsonArray{4});
    EXPECT_EQ(found[0].toObject()["points"].toInt(), 15);
    EXPECT_EQ(found[1].toObject()["kind"].toString(), "entity");
    EXPECT_EQ(found[1].toObject()["dxcc"].toInt(), 291);
    EXPECT_EQ(found[1].toObject()["points"].toInt(), 1);

    // Off air, from a WAV file: judged all the same.
    const QJsonObject germany = object(lines[1]);
    EXPECT_EQ(germany["call"].toString(), "DL1AA");
    EXPECT_EQ(germany["time"].toString(), "123430");
    EXPECT_EQ(germany["snr"].toInt(), -7);
    EXPECT_EQ(germany["slots"].toArray()[0].toObject()["numbers"].toArray(), QJsonArray{14});

    // EN91 lies in zones 4 and 5: both listed, the points not sure.
    const QJsonObject border = object(lines[2]);
    EXPECT_EQ(border["call"].toString(), "K2XYZ");
    const QJsonObject unsure = border["slots"].toArray()[0].toObject();
    EXPECT_EQ(unsure["numbers"].toArray(), (QJsonArray{4, 5}));
    EXPECT_TRUE(unsure["points"].isNull());

    const QJsonObject logged = object(lines[3])["logged"].toObject();
    EXPECT_EQ(logged["call"].toString(), "K1ABC");
    EXPECT_EQ(logged["band"].toString(), "20m");
    EXPECT_EQ(logged["time_off"].toString(), "2026-12-18T12:35:00Z");

    // Marked in WSJT-X as they came; WSJT-X closed, so nothing is taken back after.
    const datagrams::Rgb red{155, 0, 0}, white{255, 255, 255};
    EXPECT_NE(std::find(m_back.begin(), m_back.end(), datagrams::highlight(3, "K1ABC", red, white)),
              m_back.end());
    EXPECT_NE(std::find(m_back.begin(), m_back.end(), datagrams::highlight(3, "DL1AA", red, white)),
              m_back.end());
}

TEST_F(DecodesCli, TextLineAndNoMarksWithoutHighlightEndingAfterMax) {
    start({"--max", "1"});
    send(datagrams::wsjtxStatus(3, 7074000));
    send(datagrams::decode(3, "CQ KL7SB BP51"));
    const CliResult result = finish();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "123415  40m   7075.523 FT8  -12  KL7SB        BP51 16 pkt  strefa 1, "
                          "KL Alaska  (CQ KL7SB BP51)\n");
    // Only the Heartbeat's answer came back.
    EXPECT_EQ(m_back.size(), 1u);
}

struct UsageCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

const UsageCase kUsageCases[] = {
    {"port_zero", {"--udp", "0"}},
    {"port_out_of_range", {"--udp", "127.0.0.1:70000"}},
    {"address_that_is_none", {"--udp", "nowhere:2237"}},
    {"group_that_is_no_multicast", {"--multicast", "127.0.0.1"}},
    {"for_zero", {"--for", "0"}},
};

class DecodesCliUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(DecodesCliUsage, IsRefusedBeforeListening) {
    QTemporaryDir home;
    const CliResult result =
        runCli(QStringList{"--home", home.path(), "decodes", home.filePath("log.csv")} +
               GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lines, DecodesCliUsage, testing::ValuesIn(kUsageCases),
                         namedBy(&UsageCase::name));

} // namespace
