// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A confirmed 20m contact with Germany (DXCC 230, log row 94) in zone 14; one with an
// unknown entity that still fills zone 5 on 40m; one not confirmed.
const QByteArray kAdif = "Export\r\n<EOH>\r\n"
                         "<CALL:5>dl1aa <BAND:3>20M <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\r\n"
                         "<CALL:4>K2XX <BAND:3>40m <DXCC:3>999 <CQZ:1>5 <QSL_RCVD:1>Y <EOR>\r\n"
                         "<CALL:4>W1AW <BAND:3>20m <DXCC:3>291 <CQZ:1>5 <QSL_RCVD:1>N <EOR>\r\n";

// Gives each test its own temporary home holding the template, an empty log made by the real "new"
// command, and an ADIF file with the three contacts above. The tests run the import command on
// these files through runCli, then check its exit code and output and read back log.csv and
// bledy.txt. The home and the working folder are the same place, so the error list appears beside
// the log.
class ImportCli : public testing::Test {
protected:
    // The template goes into the home first, so it is there when "new" builds log.csv. A fatal
    // failure at any step keeps the test body from running, so no test works on a half-prepared
    // home.
    void SetUp() override {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), path("quorvel.csv")));
        ASSERT_EQ(runCli(withHome({"new", path("log.csv")})).exitCode, 0);
        ASSERT_TRUE(writeFile(path("log.adi"), kAdif));
    }
    QString path(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    // Puts --home and its folder before the command's name, so the run uses the test's template
    // and writes its error list there, not in the user's own home.
    QStringList withHome(QStringList arguments) const {
        return QStringList{QStringLiteral("--home"), m_home.path()} + arguments;
    }
    // The header is element 0, so the index of a line is its row number: Germany is row 94 and
    // zone 14 is row 414. Zone rows here lie at 400 plus the zone. Within a line, split at ';',
    // field 3 is 40m and field 5 is 20m.
    QList<QByteArray> logLines() const { return readFile(path("log.csv")).split('\n'); }

    QTemporaryDir m_home;
};

// Three records go in and three cells get filled: DL1AA gives entity row 94 and zone row 414, K2XX
// only zone row 405. K2XX is also the one error entry, as entity 999 is unknown, yet its zone
// still counts.
TEST_F(ImportCli, FillsSavesAndSummarisesAsJson) {
    const CliResult result =
        runCli(withHome({"import", path("log.csv"), path("log.adi"), "--json"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(summary.value("records").toInt(), 3);
    EXPECT_EQ(summary.value("filled_entities").toInt(), 1);
    EXPECT_EQ(summary.value("filled_zones").toInt(), 2);
    EXPECT_EQ(summary.value("error_entries").toInt(), 1);

    const QList<QByteArray> lines = logLines();
    EXPECT_EQ(lines.at(94).split(';').at(5), "DL1AA") << lines.at(94).data();
    EXPECT_EQ(lines.at(414).split(';').at(5), "DL1AA");
    EXPECT_EQ(lines.at(405).split(';').at(3), "K2XX");
    // W1AW is in zone 5 on 20m too, but its QSL_RCVD is N, so this cell has to stay empty although
    // the 40m cell of the same row was filled.
    EXPECT_EQ(lines.at(405).split(';').at(5), "");
    // The list quotes the whole record in lower case with its field that failed named in front.
    // Only the end is compared, so whatever stands before this entry does not matter.
    EXPECT_TRUE(readFile(path("bledy.txt"))
                    .endsWith("DXCC  :  <call:4>k2xx <band:3>40m <dxcc:3>999 <cqz:1>5 "
                              "<qsl_rcvd:1>y <eor>\r\n\r\n"));
}

TEST_F(ImportCli, PrintsReadableSummary) {
    const CliResult result = runCli(withHome({"import", path("log.csv"), path("log.adi")}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Dane zostały zaimportowane.\n")));
    // The line break right after the 2 matters: with the call lookup on, the same line goes on
    // with how many came from the call sign.
    EXPECT_TRUE(result.out.contains(QStringLiteral("Wypełnione strefy: 2\n")))
        << result.out.toStdString();
}

// A LoTW contact without DXCC and CQZ (Poland by its call sign, zone 15) beside the file above.
const QByteArray kLotw = "<CALL:5>SQ9ZZ <BAND:3>20m <QSL_RCVD:1>N <LOTW_QSL_RCVD:1>Y <EOR>\r\n";

TEST_F(ImportCli, DryRunWritesNothingAndTellsWhatTheOptionsWouldAdd) {
    ASSERT_TRUE(writeFile(path("log.adi"), kAdif + kLotw));
    const QByteArray before = readFile(path("log.csv"));
    // The country file is given although the lookup is off, so that the preview can work out what
    // --call-lookup would add.
    const CliResult preview =
        runCli(withHome({"import", path("log.csv"), path("log.adi"), "--dry-run", "--json", "--cty",
                         QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv"}));
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
    const QJsonObject summary = QJsonDocument::fromJson(preview.out.toUtf8()).object();
    EXPECT_EQ(summary.value("records").toInt(), 4);
    EXPECT_EQ(summary.value("confirmed").toObject().value("lotw").toInt(), 1);
    // W1AW has no confirmation at all; SQ9ZZ has one from LoTW, which is counted above but not
    // accepted unless --confirmed-by names it.
    EXPECT_EQ(summary.value("not_confirmed").toInt(), 2);
    // One point for Germany and 15 for each of the zones 14 and 5, which makes 31.
    EXPECT_EQ(summary.value("points_added").toInt(), 1 + 15 + 15);
    EXPECT_TRUE(summary.value("dry_run").toBool());
    // LoTW alone places nothing (no DXCC, no CQZ); the lookup alone confirms nothing more.
    const QJsonObject whatIf = summary.value("what_if").toObject();
    EXPECT_EQ(whatIf.value("lotw").toObject().value("cells").toInt(), 0);
    EXPECT_EQ(whatIf.value("call_lookup").toObject().value("cells").toInt(), 0);

    // The real import can use the same log, as the preview left it unchanged. SQ9ZZ needs both
    // options together: "lotw" makes it confirmed, and the lookup supplies the entity and zone its
    // record lacks.
    const CliResult both = runCli(withHome(
        {"import", path("log.csv"), path("log.adi"), "--confirmed-by", "qsl,lotw", "--call-lookup",
         "--cty", QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv", "--json"}));
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QJsonObject done = QJsonDocument::fromJson(both.out.toUtf8()).object();
    // Both come from SQ9ZZ: its entity and its zone. Added to the cells of the plain import, they
    // give 1 + 1 entities and 2 + 1 zones below.
    EXPECT_EQ(done.value("from_call_lookup").toInt(), 2);
    EXPECT_EQ(done.value("filled_entities").toInt(), 2);
    EXPECT_EQ(done.value("filled_zones").toInt(), 3);
    EXPECT_FALSE(done.value("dry_run").toBool());
    EXPECT_EQ(logLines().at(233).split(';').at(5), "SQ9ZZ"); // Poland, 20 m
    EXPECT_EQ(logLines().at(415).split(';').at(5), "SQ9ZZ"); // zone 15, 20 m
}

// The contact is confirmed, so the missing DXCC and CQZ fields are all that keeps it out of the
// log. The import still succeeds and its summary names the option that would help.
TEST_F(ImportCli, SaysWhenTheFileHasNoEntityOrZoneFields) {
    ASSERT_TRUE(writeFile(path("log.adi"), "<EOH><CALL:4>W1AW <BAND:3>20m <QSL_RCVD:1>Y <EOR>"));
    const CliResult result = runCli(withHome({"import", path("log.csv"), path("log.adi")}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Plik nie ma pól DXCC i CQZ")))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("--call-lookup")));
}

// The remark about the missing fields stays, but the advice to turn the lookup on must go, since
// the zone was just filled from the call sign.
TEST_F(ImportCli, WithTheLookupOnDoesNotAskToTurnItOn) {
    ASSERT_TRUE(writeFile(path("log.adi"), "<EOH><CALL:4>W1AW <BAND:3>20m <QSL_RCVD:1>Y <EOR>"));
    const CliResult result =
        runCli(withHome({"import", path("log.csv"), path("log.adi"), "--call-lookup", "--cty",
                         QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Wypełnione strefy: 1 (w tym ze znaku: 1)")))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Plik nie ma pól DXCC i CQZ")));
    EXPECT_FALSE(result.out.contains(QStringLiteral("--call-lookup"))) << result.out.toStdString();
    EXPECT_FALSE(result.out.contains(QStringLiteral("włącz")));
}

// "qsl" is valid and "fax" is not, so one bad name in the list refuses the whole command. The
// files from SetUp are good, which leaves the option as the cause of status 2.
TEST_F(ImportCli, UnknownConfirmationSourceIsAWrongCommandLine) {
    const QByteArray before = readFile(path("log.csv"));
    const CliResult result =
        runCli(withHome({"import", path("log.csv"), path("log.adi"), "--confirmed-by", "qsl,fax"}));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QStringLiteral("--confirmed-by"))) << result.err.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), before);
}

struct FailureCase {
    const char* name;
    QByteArray adif; // written as log.adi unless empty
    const char* adifName;
    // 1 when the command was understood but could not be done, 2 when the command line itself is
    // wrong.
    int exitCode;
    const char* message;
    QStringList more = {}; // further arguments; "@NAME" is a file of the test's folder
};

class ImportCliFailures : public ImportCli, public testing::WithParamInterface<FailureCase> {};

TEST_P(ImportCliFailures, LeaveLogAndErrorListAlone) {
    const FailureCase& c = GetParam();
    // SetUp has already written a good log.adi, so an empty adif leaves that file in place and
    // does not remove it. A case about a missing file therefore has to name another one.
    if (!c.adif.isEmpty()) {
        ASSERT_TRUE(writeFile(path("log.adi"), c.adif));
    }
    const QByteArray before = readFile(path("log.csv"));
    QStringList arguments{"import", path("log.csv")};
    // A null name leaves the ADIF argument out altogether, which is how NoAdifArgument gets a
    // command with one argument.
    if (c.adifName != nullptr)
        arguments << path(c.adifName);
    for (const QString& argument : c.more)
        arguments << (argument.startsWith(u'@') ? path(qPrintable(argument.mid(1))) : argument);
    const CliResult result = runCli(withHome(arguments));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
    EXPECT_EQ(readFile(path("log.csv")), before);
    // Neither SetUp nor a refused import may create the error list, so its mere presence means
    // that the import went too far.
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ImportCliFailures,
    testing::Values(
        FailureCase{"MissingAdif", {}, "none.adi", 1, "none.adi\" nie został znaleziony!"},
        FailureCase{"NoAdifData", "no tags here\r\n", "log.adi", 1,
                    "Plik nie zawiera danych w formacie ADIF!"},
        FailureCase{"NoAdifArgument",
                    {},
                    nullptr,
                    2,
                    "Polecenie import przyjmuje argumenty LOG ADIF, a podano ich 1."},
        // A country file the user named is read whatever it is for: a mistyped name is said,
        // not passed over because the lookup is off.
        FailureCase{"MistypedCountryFileWithTheLookupOff",
                    "<EOH><CALL:4>W1AW <BAND:3>20m <QSL_RCVD:1>Y <DXCC:3>291 <CQZ:1>5 <EOR>",
                    "log.adi", 1, "none.csv", QStringList{"--cty", "@none.csv"}}),
    namedBy(&FailureCase::name));

} // namespace
