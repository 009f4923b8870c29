// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/LogLock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Put into the log first: DL9XX on 20m (Germany, row 94, and zone 14), not verified.
const QByteArray kFirstImport =
    "<EOH><CALL:5>DL9XX <BAND:3>20m <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\r\n";

// The competitor's whole log: an upgrade for Germany and zone 14 on 20m, a ready USA and
// zone 5 on 80m, France on 40m to ask for (zone 14 on 40m too), a contact on 160m.
const QByteArray kWholeLog =
    "Export\r\n<EOH>\r\n"
    "<CALL:5>dl1aa <BAND:3>20M <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <QSO_DATE:8>20240301 "
    "<TIME_ON:4>1200 <MODE:2>CW <EOR>\r\n"
    "<CALL:4>W1AW <BAND:3>80m <DXCC:3>291 <CQZ:1>5 <QSL_RCVD:1>Y <LOTW_QSL_RCVD:1>Y <EOR>\r\n"
    "<CALL:4>F5AB <BAND:3>40m <DXCC:3>227 <CQZ:2>14 <QSL_RCVD:1>R <QSL_SENT:1>Y "
    "<EQSL_QSL_RCVD:1>Y <QSO_DATE:8>20240302 <TIME_ON:6>235959 <MODE:3>FT8 <EOR>\r\n"
    "<CALL:5>DL2BB <BAND:4>160m <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\r\n";

// Gives each test a temporary program directory with a log that already has DL9XX on 20m and an
// ADIF file to chase, whole.adi. The tests run the real command-line program as a separate process
// and judge it by exit code, output and the files it leaves.
class ChaseCli : public testing::Test {
protected:
    // The template has to be in place before "new", and the log has to exist before "import". A
    // failed ASSERT here keeps the test body from running on a half-built directory.
    void SetUp() override {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), path("quorvel.csv")));
        ASSERT_EQ(runCli(withHome({"new", path("log.csv")})).exitCode, 0);
        ASSERT_TRUE(writeFile(path("first.adi"), kFirstImport));
        ASSERT_EQ(runCli(withHome({"import", path("log.csv"), path("first.adi")})).exitCode, 0);
        // The import leaves a backup and an error list behind. Removing them proves that they were
        // written, and it lets a test notice if chase creates either of them.
        ASSERT_TRUE(QFile::remove(path("log.csv.bak")));
        ASSERT_TRUE(QFile::remove(path("bledy.txt")));
        ASSERT_TRUE(writeFile(path("whole.adi"), kWholeLog));
    }
    QString path(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    QStringList withHome(QStringList arguments) const {
        return QStringList{QStringLiteral("--home"), m_home.path()} + arguments;
    }
    // Gives names only, so a changed file of the same name goes unnoticed; the log's bytes are
    // compared separately for that.
    QStringList files() const { return QDir(m_home.path()).entryList(QDir::Files); }
    // Parses the raw bytes, since JSON is read as UTF-8. Output that isn't a JSON object yields an
    // empty one, whose fields then read as 0 or empty text, so check the exit code first to get a
    // useful failure message.
    static QJsonObject object(const CliResult& result) {
        return QJsonDocument::fromJson(result.outBytes).object();
    }

    QTemporaryDir m_home;
};

TEST_F(ChaseCli, ListsTheSlotsAsJsonAndWritesNothing) {
    // The log's bytes and the directory listing are taken before the run, because chase must only
    // read: no changed log, no backup, no error list.
    const QByteArray log = readFile(path("log.csv"));
    const QStringList before = files();
    const CliResult result =
        runCli(withHome({"chase", path("log.csv"), path("whole.adi"), "--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), log);
    EXPECT_EQ(files(), before);

    const QJsonObject json = object(result);
    QStringList listed;
    for (const QJsonValue& value : json["slots"].toArray()) {
        const QJsonObject slot = value.toObject();
        // Puts each slot on one line so that a mismatch is easy to read. A slot without a current
        // call leaves that place empty, which is why the expected lines for ready and ask have two
        // spaces before the label.
        listed << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                      .arg(slot["band"].toString(), slot["kind"].toString())
                      .arg(slot["row"].toInt())
                      .arg(slot["points"].toInt())
                      .arg(slot["state"].toString(), slot["current_call"].toString(),
                           slot["label"].toString());
    }
    // Zones at 15 points come before entities at 1, and within each group the order is ready, ask,
    // upgrade. The 160m contact gives no line at all.
    EXPECT_EQ(listed, (QStringList{"80m zone 405 15 ready  05 W VE FP CY0 CY9 VP9 4U1U",
                                   "40m zone 414 15 ask  14 DL G F EA HB ON PA OZ SM",
                                   "20m zone 414 15 upgrade DL9XX 14 DL G F EA HB ON PA OZ SM",
                                   "80m entity 302 1 ready  W United States",
                                   "40m entity 117 1 ask  F France",
                                   "20m entity 94 1 upgrade DL9XX DL Federal Rep. of Germany"}));
    const QJsonObject ask = json["slots"].toArray().at(1).toObject();
    const QJsonObject f5ab = ask["contacts"].toArray().at(0).toObject();
    // The record's time 235959 is cut to 2359. QSL_RCVD with R counts as a request for a card, not
    // as a confirmation. The eQSL is listed under confirmed_by, yet the slot stays at "ask",
    // because eQSL isn't among the sources accepted by default.
    EXPECT_EQ(f5ab, (QJsonObject{{"call", "F5AB"},
                                 {"date", "20240302"},
                                 {"time", "2359"},
                                 {"mode", "FT8"},
                                 {"confirmed_by", QJsonArray{"eqsl"}},
                                 {"sent", QJsonArray{"qsl"}},
                                 {"requested", QJsonArray{"qsl"}}}));
    EXPECT_EQ(ask["contact_count"].toInt(), 1);
    const QJsonObject upgrade = json["slots"].toArray().at(2).toObject();
    EXPECT_EQ(upgrade["contacts"].toArray().at(0).toObject()["call"].toString(), "DL1AA");
    // Each state holds one zone and one entity: 15 + 1 = 16.
    EXPECT_EQ(json["points"].toObject(),
              (QJsonObject{{"ready", 16}, {"ask", 16}, {"upgrade", 16}}));
    // All four records count as read, but DL2BB on 160m isn't usable, which leaves three.
    EXPECT_EQ(json["records"].toInt(), 4);
    EXPECT_EQ(json["usable_contacts"].toInt(), 3);
}

// With eQSL as the only accepted source, W1AW's card and LoTW confirmation no longer count, so its
// 80m zone and entity move to "ask": 15 + 1 = 16. DL1AA has only a card, so it can't replace
// DL9XX, and the 20m slots drop out of the totals instead of moving to "ask".
TEST_F(ChaseCli, ConfirmationSourcesDecideReadyOrAsk) {
    const CliResult result = runCli(withHome(
        {"chase", path("log.csv"), path("whole.adi"), "--confirmed-by", "eqsl", "--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject points = object(result)["points"].toObject();
    // Only F5AB has an eQSL: France and zone 14 on 40m are ready; the rest is to ask for.
    EXPECT_EQ(points, (QJsonObject{{"ready", 16}, {"ask", 16}, {"upgrade", 0}}));
}

TEST_F(ChaseCli, PrintsAPolishTableAndTotals) {
    const CliResult result = runCli(withHome({"chase", path("log.csv"), path("whole.adi")}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n');
    ASSERT_GE(lines.size(), 9) << result.out.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Pasmo"))) << result.out.toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("80m   strefa  05 W VE")));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("do potwierdzenia F5AB")));
    // Whom to ask, under the slot.
    EXPECT_EQ(lines.at(3), QStringLiteral("              F5AB 2024-03-02 23:59 FT8; potwierdzenie: "
                                          "eQSL; wysłano: karta QSL; prośba: karta QSL"));
    EXPECT_TRUE(lines.at(4).contains(QStringLiteral("do zamiany       DL1AA zamiast DL9XX")));
    // Index 8 follows from the layout: a header, six slot rows, and one extra contact line under
    // each of the two slots to ask for.
    EXPECT_TRUE(lines.at(8).startsWith(QStringLiteral("20m   podmiot DL Federal Rep. of Germany")));
    EXPECT_TRUE(result.out.contains(
        QStringLiteral("Punkty: gotowe 16, do potwierdzenia 16, do zamiany 16.\n")));
    EXPECT_TRUE(result.out.contains(QStringLiteral("przeczytano rekordów: 4.")));
}

TEST_F(ChaseCli, ShowsTextOfAUtf8FileInUtf8) {
    // The lengths count characters, not bytes: MODE:4 covers ŻÓŁW, which takes seven bytes in
    // UTF-8. CALL:6 takes in the space after the five characters of the call, and that space must
    // not show up in the result.
    ASSERT_TRUE(writeFile(path("utf8.adi"), "<EOH><CALL:6>SP3ŁÓ <BAND:3>15m <DXCC:3>269 "
                                            "<CQZ:2>15 <MODE:4>ŻÓŁW <EOR>"));
    const CliResult text = runCli(withHome({"chase", path("log.csv"), path("utf8.adi")}));
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("do potwierdzenia SP3ŁÓ")))
        << text.out.toStdString();
    const CliResult json = runCli(withHome({"chase", path("log.csv"), path("utf8.adi"), "--json"}));
    const QJsonObject contact =
        object(json)["slots"].toArray().at(0).toObject()["contacts"].toArray().at(0).toObject();
    EXPECT_EQ(contact["call"].toString(), QStringLiteral("SP3ŁÓ"));
    EXPECT_EQ(contact["mode"].toString(), QStringLiteral("ŻÓŁW"));
}

TEST_F(ChaseCli, AFileWithoutUsableContactSaysSo) {
    // Neither record can be entered: the first is on 160m, and the second has country 999 and zone
    // 99, which match no row even though its card is confirmed.
    ASSERT_TRUE(writeFile(path("none.adi"),
                          "<EOH><CALL:4>W1AW <BAND:4>160m <DXCC:3>291 <CQZ:1>5 <EOR>"
                          "<CALL:4>XX1X <BAND:3>20m <DXCC:3>999 <CQZ:2>99 <QSL_RCVD:1>Y <EOR>"));
    const CliResult text = runCli(withHome({"chase", path("log.csv"), path("none.adi")}));
    // Finding nothing to chase is a normal result, not an error, so the exit code stays 0 in both
    // output forms.
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(
        QStringLiteral("Plik nie zawiera żadnej łączności, którą można wpisać do dziennika")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.endsWith(QStringLiteral("dziennika).\nPrzeczytano rekordów: 2.\n")));
    const CliResult json = runCli(withHome({"chase", path("log.csv"), path("none.adi"), "--json"}));
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(object(json)["usable_contacts"].toInt(), 0);
    EXPECT_TRUE(object(json)["slots"].toArray().isEmpty());
}

TEST_F(ChaseCli, ReadsALogAnotherProgramHolds) {
    // The lock is held by the test process while the command runs in another one, as when a second
    // program has the log open. The object must live until the command has finished. Reading needs
    // no lock, so the command still succeeds.
    LogLock window(path("log.csv"));
    ASSERT_EQ(window.tryTake(), LogLock::Outcome::Taken);
    const CliResult result = runCli(withHome({"chase", path("log.csv"), path("whole.adi")}));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
}

// Exit code 2 stands for a wrong command line, 1 for a file that can't be found or used. The
// message is a fragment that must occur somewhere in the error output.
struct WrongCase {
    const char* name;
    QStringList options;
    int exitCode;
    const char* message;
};

// Takes WithParamInterface instead of TestWithParam, because ChaseCli already derives from
// testing::Test and a second such base would be ambiguous.
class ChaseCliWrong : public ChaseCli, public testing::WithParamInterface<WrongCase> {};

TEST_P(ChaseCliWrong, FailsWithItsSentence) {
    const WrongCase& c = GetParam();
    QStringList arguments{"chase", path("log.csv")};
    // The temporary directory isn't known when the table of cases is written, so a leading '@'
    // marks a file name to be placed in it: "@whole.adi" becomes the full path of whole.adi there.
    // Other options pass unchanged.
    for (const QString& option : c.options)
        arguments << (option.startsWith('@') ? path(option.mid(1).toLatin1().constData()) : option);
    const QByteArray log = readFile(path("log.csv"));
    const CliResult result = runCli(withHome(arguments));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
    // A refused command must leave the log as it was, byte for byte.
    EXPECT_EQ(readFile(path("log.csv")), log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChaseCliWrong,
    testing::Values(
        WrongCase{
            "unknown source", {"@whole.adi", "--confirmed-by", "qsl,fax"}, 2, "--confirmed-by"},
        WrongCase{"no ADIF argument", {}, 2, "przyjmuje argumenty LOG ADIF"},
        WrongCase{
            "option of import only", {"@whole.adi", "--dry-run"}, 2, "nie ma opcji --dry-run"},
        WrongCase{"missing ADIF file", {"@none.adi"}, 1, "nie został znaleziony"},
        WrongCase{"file without ADIF", {"@quorvel.csv"}, 1, "nie zawiera danych w formacie ADIF"},
        WrongCase{"lookup with a missing country file",
                  {"@whole.adi", "--call-lookup", "--cty", "@none.csv"},
                  1,
                  "none.csv"}),
    namedBy(&WrongCase::name));

// Real exports: every ready slot is a cell the import would fill, so their points are the
// import's points for the same options.
struct RealCase {
    const char* file;
    QStringList options;
};

class ChaseCliRealExports : public ChaseCli, public testing::WithParamInterface<RealCase> {};

// Runs both commands on the same log, file and options and compares their results, so no expected
// figures have to be kept for the fixtures. The import runs with --dry-run, which asks for its
// figures without filling the log.
TEST_P(ChaseCliRealExports, ReadyPointsAreWhatTheImportAdds) {
    const QString adif = QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/") + GetParam().file;
    const CliResult chase = runCli(
        withHome(QStringList{"chase", path("log.csv"), adif, "--json"} + GetParam().options));
    ASSERT_EQ(chase.exitCode, 0) << chase.err.toStdString();
    const CliResult import = runCli(withHome(
        QStringList{"import", path("log.csv"), adif, "--dry-run", "--json"} + GetParam().options));
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    const QJsonObject list = object(chase);
    EXPECT_EQ(list["points"].toObject()["ready"].toInt(), object(import)["points_added"].toInt());
    // Equal record counts show that both commands read the file to the same extent, so equal
    // points can't come from two different partial readings.
    EXPECT_EQ(list["records"].toInt(), object(import)["records"].toInt());
}

const QStringList kCty{"--cty", QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv"};

INSTANTIATE_TEST_SUITE_P(
    Files, ChaseCliRealExports,
    testing::Values(RealCase{"web-logbook-qrz.adi", {}},
                    RealCase{"web-logbook-qrz.adi", {"--confirmed-by", "qsl,lotw,eqsl"}},
                    RealCase{"desktop-log4om-utf8.adi", {"--confirmed-by", "lotw,eqsl"}},
                    RealCase{"lotw-qsl-details.adi", {}},
                    RealCase{"lotw-no-details.adi", QStringList{"--call-lookup"} + kCty}),
    [](const testing::TestParamInfo<RealCase>& info) {
        // Test names must be unique, and one file appears twice, so the first two words of the
        // options are added. For the last case these are "--call-lookup --cty", which keeps the
        // directory path out of the name.
        return caseName(std::string(info.param.file) + " " +
                        info.param.options.join(' ').section(' ', 0, 1).toStdString());
    });

} // namespace
