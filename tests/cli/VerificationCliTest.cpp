// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleLogCli.h"
#include "common/TestFiles.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Report lines without their CR LF; the report ends with one, so the last split is empty.
QList<QByteArray> reportLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    for (QByteArray& line : lines) {
        // Checked before the chop, which removes the last byte whatever it is.
        EXPECT_TRUE(line.endsWith('\r')) << line.data();
        line.chop(1);
    }
    return lines;
}

// Entries of a log whose call is there and whose verification is not.
int waitingEntries(const QByteArray& log) {
    int waiting = 0;
    const QList<QByteArray> lines = log.split('\n');
    // Starts at 1 because the first line of a log holds no entries. The empty piece after the last
    // line end has a single field and adds nothing.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).trimmed().split(';');
        // Calls stand at the odd fields, each followed by its verification. In
        // "x;SP1AA;;SP2BB;01.01" the pair at 1 and 2 waits and the pair at 3 and 4 does not, which
        // gives 1. The bound keeps a call without a following field from being read past the end.
        for (int call = 1; call + 1 < fields.size(); call += 2)
            waiting += !fields.at(call).isEmpty() && fields.at(call + 1).isEmpty();
    }
    return waiting;
}

// The report's figures line for a totals object of `score --json`.
QByteArray razemLine(const QJsonObject& totals) {
    // Has to match the report byte for byte: the keys are in column order and each number is
    // padded to seven places, so 12 becomes "     12 |".
    QByteArray line = "| Razem  |";
    for (const char* key : {"zones", "zone_points", "entities", "points"})
        line +=
            QByteArray::number(totals.value(QLatin1String(key)).toInt()).rightJustified(7) + " |";
    return line;
}

class VerificationCli : public SampleLogCli {
protected:
    QJsonObject scoreTotals(const char* filter) const {
        return score(filter).value("totals").toObject();
    }
};

// Length of a report when no entry is waiting, as the test after `verify` confirms. Lines beyond
// it are the listed entries, one for each.
constexpr qsizetype kLinesWithoutEntries = 91;

TEST_F(VerificationCli, ReportStatesTheScoreAndListsEveryWaitingEntry) {
    const CliResult result =
        run({"report", home("log.csv"), home("r.txt"), "--call", "sp9xyz", "--date", "05.03.2003"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QList<QByteArray> lines = reportLines(readFile(home("r.txt")));
    // Also guards the fixed line numbers used below.
    ASSERT_GT(lines.size(), kLinesWithoutEntries);
    EXPECT_EQ(lines.at(0), "Quorvel");
    // \xF3 is ó as a single byte; the report is not UTF-8, where the letter takes two.
    EXPECT_EQ(lines.at(1), "Zestawienie podmiot\xF3w dla SP9XYZ");
    EXPECT_EQ(lines.at(2), "Data weryfikacji: 05.03.2003");
    // The three tables hold the score grid's figures for verified, waiting and all entries.
    EXPECT_EQ(lines.at(19), razemLine(scoreTotals("verified")));
    // The tables repeat at a distance of 18 lines, so their totals stand at 19, 37 and 55.
    EXPECT_EQ(lines.at(37), razemLine(scoreTotals("unverified")));
    EXPECT_EQ(lines.at(55), razemLine(scoreTotals("all")));
    EXPECT_EQ(lines.size() - kLinesWithoutEntries, waitingEntries(readFile(home("log.csv"))));
    EXPECT_EQ(lines.at(62), "[80m - podmioty DXCC]");
    EXPECT_EQ(lines.last().size(), 49);
}

TEST_F(VerificationCli, VerifyMarksEveryWaitingEntryAndSavesTheLog) {
    // `verify` rewrites log.csv in place, so the earlier state has to be read first.
    const QByteArray before = readFile(home("log.csv"));
    ASSERT_GT(waitingEntries(before), 0);
    const CliResult result = run({"verify", home("log.csv"), "--date", "7.8.09"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray after = readFile(home("log.csv"));
    EXPECT_EQ(waitingEntries(after), 0);
    // The text of --date is stored as given and padded to ten characters, here six and four
    // spaces. It must appear once for each entry that was waiting.
    EXPECT_EQ(after.count("7.8.09    "), waitingEntries(before));
    EXPECT_EQ(after.count("\r\n"), 441);

    const QJsonObject verified = scoreTotals("verified");
    // With nothing left waiting, the two filters must give equal totals in every field.
    EXPECT_EQ(verified, scoreTotals("all"));
    EXPECT_EQ(scoreTotals("unverified").value("points").toInt(), 0);

    // The report takes any text as its date. Without --call its second line ends right after "dla
    // ".
    ASSERT_EQ(run({"report", home("log.csv"), home("r.txt"), "--date", "d"}).exitCode, 0);
    const QList<QByteArray> lines = reportLines(readFile(home("r.txt")));
    EXPECT_EQ(lines.size(), kLinesWithoutEntries);
    EXPECT_EQ(lines.at(1), "Zestawienie podmiot\xF3w dla ");
    EXPECT_EQ(lines.mid(5, 16), lines.mid(41, 16)) << "first and third tables";
}

// Without --date the mark is today's date as the desktop's date dialog proposes it.
TEST_F(VerificationCli, VerifyWithoutDateMarksWithTodayAsTheDateDialogProposes) {
    const QByteArray before = readFile(home("log.csv"));
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    const CliResult result = run({"verify", home("log.csv")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray after = readFile(home("log.csv"));
    EXPECT_EQ(waitingEntries(after), 0);
    // A run across midnight may have used the next day.
    const QByteArray tomorrow =
        QDate::currentDate().addDays(1).toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    // The leading semicolon ties a match to the start of a field.
    const auto marks = [&](const QByteArray& log) {
        return log.count(";" + today) + log.count(";" + tomorrow);
    };
    // Marks that were in the log before are subtracted, so only those of this run count.
    EXPECT_EQ(marks(after) - marks(before), waitingEntries(before));
}

TEST_F(VerificationCli, FailuresWriteNothing) {
    // Kept for the comparison at the end, as one case asks `verify` to write to the template
    // itself.
    const QByteArray templateBytes = readFile(home("quorvel.csv"));
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // 1 is for files that cannot be read or may not be written, 2 for a missing argument.
    const Case cases[] = {
        {{"report", home("missing.csv"), home("r.txt")}, 1},
        {{"report", home("log.csv"), m_home.filePath("no/such/dir/r.txt")}, 1},
        {{"report", home("log.csv")}, 2},
        {{"verify", home("quorvel.csv"), "--date", "x"}, 1},
        {{"verify", home("missing.csv")}, 1},
        {{"verify"}, 2},
    };
    for (const Case& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    // A failed run must not leave a new file behind, neither the report nor the log that was asked
    // for.
    EXPECT_FALSE(QFile::exists(home("r.txt")));
    EXPECT_FALSE(QFile::exists(home("missing.csv")));
    EXPECT_EQ(readFile(home("quorvel.csv")), templateBytes);
}

} // namespace
