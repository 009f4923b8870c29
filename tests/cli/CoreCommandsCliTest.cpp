// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"
#include "common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program directory of its own with the delivered template.
class CliCommands : public testing::Test {
protected:
    // The template must be in the home directory before a test calls "new". No log is made here,
    // so each test creates or writes its own.
    void SetUp() override {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), home("quorvel.csv")));
    }
    QString home(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    // The home directory goes in front of the command, so even an empty argument list reaches the
    // program with --home set.
    QStringList withHome(QStringList arguments) const {
        return QStringList{QStringLiteral("--home"), m_home.path()} + arguments;
    }

    QTemporaryDir m_home;
};

TEST_F(CliCommands, NewWritesAFreshLogFromTheTemplate) {
    const CliResult result = runCli(withHome({"new", home("log.csv")}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray log = readFile(home("log.csv"));
    // One header line and 440 rows, each ended by CR LF.
    EXPECT_EQ(log.count("\r\n"), 441);
    // The ę of the first word is the single byte EA, so the log is written in a one-byte Central
    // European encoding, not in UTF-8. Compare bytes here, not decoded text.
    EXPECT_TRUE(log.startsWith("Prosz\xEA nie poprawiac tego recznie;Call-80m;"));
    // The template's 4 leading characters are gone from every data line.
    const QList<QByteArray> lines = log.split('\n');
    EXPECT_TRUE(lines.at(1).startsWith(" |") || lines.at(1).startsWith("D|")) << lines.at(1).data();
    EXPECT_TRUE(lines.at(396).startsWith(";;;;;;;;;;")) << "row 396 is an empty slot";
}

// A Windows user's folders have spaces and Polish letters: the names reach the program
// intact (the command line is Unicode there) and come back intact as UTF-8.
TEST_F(CliCommands, PathsWithPolishLettersAndSpacesArriveIntact) {
    const QString folder = m_home.filePath(QStringLiteral("Zawody ŁĄCZNOŚCI 2026"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString log = folder + QStringLiteral("/dziennik źródłowy.csv");
    const CliResult created = runCli(withHome({"new", log}));
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(readFile(log).count("\r\n"), 441);
    // Convert is used because its JSON repeats the log's path, which shows the name survived the
    // way in as well as the way out. It is parsed from the raw bytes to keep the runner's text
    // decoding out of the check.
    const CliResult converted = runCli(withHome({"convert", log, "--json"}));
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(converted.outBytes).object();
    EXPECT_EQ(json.value(QStringLiteral("log")).toString(), log) << converted.outBytes.data();
}

TEST_F(CliCommands, ScoreGivesTheFiguresForEachFilter) {
    // Two zones and three entities worked on 20m, one zone and one entity of them verified.
    QList<QByteArray> lines = readFile(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv")).split('\n');
    QByteArray log = "header\r\n";
    for (int row = 1; row <= 440; ++row) {
        // Turns a template line into a log row: the four leading characters go, and the CR that
        // split('\n') left at the end goes too, since a full CR LF is added again below.
        QByteArray line = lines.at(row).mid(4).chopped(1); // drop number and CR
        QList<QByteArray> fields = line.split(';');
        // Field 5 is the call on 20m and field 6 its verification entry. Rows 1 to 3 are entities,
        // rows 401 and 440 are zones; of these, row 1 and row 440 are verified.
        if (row <= 3 || row == 401 || row == 440)
            fields[5] = "SP" + QByteArray::number(row);
        if (row == 1 || row == 440)
            fields[6] = "01-01-2025";
        log += fields.join(';') + "\r\n";
    }
    ASSERT_TRUE(writeFile(home("log.csv"), log));

    struct Case {
        const char* filter;
        int zones;
        int entities;
    };
    // The unverified and verified rows add up to "all": 1 + 1 zones and 2 + 1 entities. For "all"
    // that makes 15 * 2 + 3 = 33 points.
    for (const Case& c : {Case{"all", 2, 3}, Case{"unverified", 1, 2}, Case{"verified", 1, 1}}) {
        const CliResult result =
            runCli(withHome({"score", home("log.csv"), "--filter", c.filter, "--json"}));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject score = QJsonDocument::fromJson(result.out.toUtf8()).object();
        EXPECT_EQ(score["filter"].toString(), QString::fromLatin1(c.filter));
        const QJsonArray bands = score["bands"].toArray();
        ASSERT_EQ(bands.size(), 5);
        const QJsonObject twenty = bands.at(2).toObject();
        EXPECT_EQ(twenty["band"].toString(), "20m");
        EXPECT_EQ(twenty["zones"].toInt(), c.zones) << c.filter;
        EXPECT_EQ(twenty["zone_points"].toInt(), 15 * c.zones);
        EXPECT_EQ(twenty["entities"].toInt(), c.entities) << c.filter;
        EXPECT_EQ(twenty["points"].toInt(), 15 * c.zones + c.entities);
        // Only 20m has calls, so the total over the bands must equal that one band.
        EXPECT_EQ(score["totals"].toObject()["points"].toInt(), 15 * c.zones + c.entities);
        // The verified points don't follow the filter: one zone and one entity give 15 + 1 = 16 in
        // each of the three runs.
        EXPECT_EQ(score["verified_points"].toInt(), 16);
    }
    const CliResult table = runCli(withHome({"score", home("log.csv")}));
    // Columns after the band are zones, zone points, entities and points. Without --filter the
    // figures are those of "all".
    EXPECT_TRUE(table.out.contains(
        "             20m               2              30               3              33"))
        << table.out.toStdString();
}

TEST_F(CliCommands, ConvertRewritesAPreviousVersionLogOnce) {
    const QByteArray old = previousVersionLogBytes();
    ASSERT_TRUE(writeFile(home("old.csv"), old));

    const CliResult first = runCli(withHome({"convert", home("old.csv")}));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The old bytes are kept under the same name with a tilde added, so the conversion can be
    // undone by hand.
    EXPECT_EQ(readFile(home("old.csv~")), old);
    const QByteArray converted = readFile(home("old.csv"));
    EXPECT_EQ(converted.count("\r\n"), 441);
    EXPECT_TRUE(converted.contains(";C2;V;;;;;;;;\r\n")) << "new row 1 takes old row 2";

    // A log already in the new form must come through unchanged. Moving its rows a second time
    // would put calls on the wrong rows.
    const CliResult second = runCli(withHome({"convert", home("old.csv")}));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(readFile(home("old.csv")), converted);
}

TEST_F(CliCommands, FailuresAndWrongCommandLines) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // The first two cases have a valid command line but a path that can't be used, so they end
    // with 1. The rest are wrong in themselves and end with 2: a missing or extra argument, an
    // unknown filter, an unknown command, no command.
    for (const Case& c :
         {Case{{"score", "/nonexistent/log.csv"}, 1}, Case{{"new", "/nonexistent-dir/log.csv"}, 1},
          Case{{"score"}, 2}, Case{{"score", "a.csv", "extra"}, 2},
          Case{{"score", "a.csv", "--filter", "some"}, 2}, Case{{"frobnicate"}, 2}, Case{{}, 2}}) {
        const CliResult result = runCli(withHome(c.arguments));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
        // A failed operation must report exactly one line. For a wrong command line it's enough
        // that something is printed.
        if (c.exitCode == 1) {
            EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        }
    }
    // These two run without --home, so they must work with no program directory given.
    EXPECT_EQ(runCli({"--version"}).out, "quorvel-cli 1.0.0\n");
    EXPECT_EQ(runCli({"--help"}).exitCode, 0);
}

} // namespace
