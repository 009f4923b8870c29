// SPDX-License-Identifier: GPL-3.0-or-later
// `spots` against a cluster node on the loopback address that replays a recorded session:
// only spots that fill an empty slot of the log are printed, as text or JSON Lines, until the
// node closes, --max spots were printed or --for seconds passed.
#include "CliRunner.h"
#include "common/CaseName.h"
#include "common/ClusterReplayServer.h"
#include "common/EventLoop.h"
#include "core/LogFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts the real quorvel-cli as a child process while the node it talks to lives in the test
// process. Both sides have to make progress together, so the waiting loops keep turning this
// process's event loop; a plain wait for the child would leave the node silent. The fixture holds
// the log as a table, and a change to it reaches the tool only after saveLog(). The tests differ
// mainly in what ends the command: the node's drop, --max, --for, the test's own kill, or an
// error.
constexpr int kAlaska = 191; // DXCC 6
// Index of a band within a row's calls: 2 is 40m, and the 1 used below for zone 4 is 80m, the band
// of KE0L.
constexpr Band k40m = 2;
const QString kCty = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");

class SpotsCli : public testing::Test {
protected:
    // Runs before the first fixture is built, since the node is a member and needs the application
    // object for its sockets.
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
        ASSERT_TRUE(QFile::copy(templatePath, home("quorvel.csv")));
        // The template is loaded as if it were a log, which gives a table where the slots the
        // recorded spots would fill are still empty.
        m_log = LoadLog(templatePath, templatePath).table;
        saveLog();
    }

    QString home(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    void saveLog() { SaveLog(m_log, home("log.csv")); }

    // Runs the tool while the node in this process serves it.
    CliResult runServed(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
                      QStringList{QStringLiteral("--home"), m_home.path()} + arguments);
        // Upper limit for a tool that hangs; the loop normally ends as soon as the process does.
        QDeadlineTimer deadline(120000);
        // Takes turns: up to 20 ms for the node's socket events, then up to 5 ms for the child.
        // The waits are short so that neither side holds up the other.
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            process.waitForFinished(5);
        }
        // Reading drains the buffer, so the bytes are kept once and returned both as text and raw.
        const QByteArray out = process.readAllStandardOutput();
        return {process.exitCode(), QString::fromUtf8(out),
                QString::fromUtf8(process.readAllStandardError()), out};
    }

    // The call is lower case on purpose, as the node is expected to receive it in upper case.
    // Further options are appended last.
    QStringList spots(const ClusterReplayServer& server, QStringList more = {}) const {
        return QStringList{"spots",  home("log.csv"), "--cluster", server.address(),
                           "--call", "sp3xyz",        "--cty",     kCty} +
               more;
    }

    static QJsonObject object(const QString& line) {
        return QJsonDocument::fromJson(line.toUtf8()).object();
    }

    QTemporaryDir m_home;
    LogTable m_log;
    // A member, so each test gets a fresh node with no connections and nothing received.
    ClusterReplayServer m_node{ClusterReplayServer::recording(
        QStringLiteral(QUORVEL_TEST_FIXTURES "/cluster/dxspider-session.txt"))};
};

TEST_F(SpotsCli, PrintsTheSpotsThatAddPointsAsJsonLines) {
    // With neither --max nor --for given, the node's drop is what ends the command.
    m_node.setDropAfterReplay(true);
    const CliResult result = runServed(spots(m_node, {"--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // value(0) yields an empty array if nothing was received, so a missing log-in fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(m_node.received().value(0), "SP3XYZ");
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << result.out.toStdString(); // VK2JJM maps to no entity
    const QJsonObject alaska = object(lines[0]);
    EXPECT_EQ(alaska["time"].toString(), "0302Z");
    EXPECT_DOUBLE_EQ(alaska["frequency_khz"].toDouble(), 7064.6);
    EXPECT_EQ(alaska["band"].toString(), "40m");
    EXPECT_EQ(alaska["call"].toString(), "KL7SB");
    EXPECT_EQ(alaska["spotter"].toString(), "S53M");
    EXPECT_EQ(alaska["comment"].toString(), "rtty, ufb sig");
    const QJsonArray found = alaska["slots"].toArray();
    // One spot can fill two slots at once: zone 1 for 15 points and the entity for 1, together the
    // 16 of the text line tested below.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].toObject()["kind"].toString(), "zone");
    EXPECT_EQ(found[0].toObject()["number"].toInt(), 1);
    EXPECT_EQ(found[0].toObject()["points"].toInt(), 15);
    EXPECT_EQ(found[1].toObject()["kind"].toString(), "entity");
    EXPECT_EQ(found[1].toObject()["dxcc"].toInt(), 6);
    EXPECT_EQ(found[1].toObject()["points"].toInt(), 1);
    const QJsonObject usa = object(lines[1]);
    EXPECT_EQ(usa["call"].toString(), "KE0L");
    EXPECT_EQ(usa["band"].toString(), "80m");
    EXPECT_EQ(usa["slots"].toArray()[0].toObject()["number"].toInt(), 4);
}

TEST_F(SpotsCli, FilledSlotIsNotOfferedAgain) {
    // Takes one slot from each spot: the entity from KL7SB on 40m and the zone from KE0L on 80m.
    // Both spots keep their other slot, so two lines still come out. The calls differ from the
    // spotted ones, since a slot counts as filled whoever fills it.
    m_log.row(kAlaska).call(k40m) = "KL7AA";
    // Zones are rows of the same table as the entities, so the zone has to be turned into its row
    // number.
    m_log.row(LogTable::zoneRowNumber(4)).call(1) = "W0AA";
    saveLog();
    m_node.setDropAfterReplay(true);
    const CliResult result = runServed(spots(m_node, {"--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(object(lines[0])["slots"].toArray().size(), 1);
    EXPECT_EQ(object(lines[0])["slots"].toArray()[0].toObject()["kind"].toString(), "zone");
    EXPECT_EQ(object(lines[1])["slots"].toArray()[0].toObject()["kind"].toString(), "entity");
}

TEST_F(SpotsCli, TextLinesEndAfterMaxSpots) {
    // The node keeps the connection: --max ends the command.
    const CliResult result = runServed(spots(m_node, {"--max", "1"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The points are the sum over the slots, 15 for the zone and 1 for the entity. The widths of
    // the columns are part of what is checked.
    EXPECT_EQ(result.out, "0302Z    7064.6  40m  KL7SB        16 pkt  strefa 1, KL Alaska  "
                          "(S53M: rtty, ufb sig)\n");
}

TEST_F(SpotsCli, EndsAfterForSeconds) {
    // The recording gives two printable spots, fewer than the 5 of --max, and the node stays
    // connected, so only the time limit can end this run.
    const CliResult result = runServed(spots(m_node, {"--for", "1", "--max", "5"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.count(u'\n'), 2);
}

TEST_F(SpotsCli, EachLineShowsWhileTheCommandStillRuns) {
    // The node keeps the connection and --for is long: a line read before the tool ends was
    // written out as it came, not at the exit.
    QProcess process;
    process.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"),
                  QStringList{QStringLiteral("--home"), m_home.path()} +
                      spots(m_node, {"--for", "600"}));
    QByteArray out;
    QDeadlineTimer deadline(120000);
    while (!out.contains('\n') && process.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Kept short so that the node is served again soon. Output is appended, as a line may
        // arrive in several pieces.
        process.waitForReadyRead(5);
        out += process.readAllStandardOutput();
    }
    // Must be taken before kill(), after which the process would no longer be running in any case.
    const bool stillRunning = process.state() != QProcess::NotRunning;
    process.kill();
    // Lets the killed process end before its QProcess object is destroyed.
    process.waitForFinished(30000);
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(out.startsWith("0302Z    7064.6  40m  KL7SB")) << out.toStdString();
}

TEST_F(SpotsCli, ClusterThatCannotBeReachedFails) {
    QString address;
    {
        // Opened only to be given a free port. Once it is destroyed, connecting there is refused
        // at once instead of timing out.
        const ClusterReplayServer gone(QByteArray{});
        address = gone.address();
    } // its port is closed now
    const CliResult result = runServed(
        {"spots", home("log.csv"), "--cluster", address, "--call", "SP3XYZ", "--cty", kCty});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.trimmed(),
              QStringLiteral("quorvel-cli: Nie można połączyć się z klastrem %1: serwer odmówił "
                             "połączenia.")
                  .arg(address));
}

// One refused command line, with a part of the error text it must produce.
struct UsageCase {
    const char* name;
    QStringList arguments; // after the log
    const char* message;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class SpotsCliUsage : public SpotsCli, public testing::WithParamInterface<UsageCase> {};

TEST_P(SpotsCliUsage, IsRefusedBeforeConnecting) {
    const CliResult result =
        runServed(QStringList{"spots", home("log.csv")} + GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    // The expected text is UTF-8 with Polish letters, so it is decoded before the comparison.
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(GetParam().message)))
        << result.err.toStdString();
    EXPECT_EQ(m_node.connections(), 0);
}

// 70000 is above 65535, the highest port. The call with CR LF would end the log-in line early and
// send "sh/dx" to the node as a command of its own.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpotsCliUsage,
    testing::Values(
        UsageCase{"no cluster", {"--call", "SP3XYZ"}, "wymaga opcji --cluster HOST:PORT"},
        UsageCase{"no call", {"--cluster", "127.0.0.1:7300"}, "wymaga opcji --call CALL"},
        UsageCase{"no port", {"--cluster", "127.0.0.1", "--call", "SP3XYZ"}, "HOST:PORT z portem"},
        UsageCase{"port out of range",
                  {"--cluster", "127.0.0.1:70000", "--call", "SP3XYZ"},
                  "HOST:PORT z portem"},
        UsageCase{"call that would send a command",
                  {"--cluster", "127.0.0.1:7300", "--call", "SP3XYZ\r\nsh/dx"},
                  "Opcja --call przyjmuje znak"},
        UsageCase{"max not a number",
                  {"--cluster", "127.0.0.1:7300", "--call", "SP3XYZ", "--max", "x"},
                  "Opcja --max przyjmuje liczbę"},
        UsageCase{"for zero",
                  {"--cluster", "127.0.0.1:7300", "--call", "SP3XYZ", "--for", "0"},
                  "Opcja --for przyjmuje liczbę"}),
    namedBy(&UsageCase::name));

} // namespace
