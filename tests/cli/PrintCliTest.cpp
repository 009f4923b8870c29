// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleLogCli.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs `print` on the sample log and checks its two outputs: with --ops, a list of drawing
// operations as JSON Lines, otherwise a PDF. printOps() runs the tool, operations() parses the
// file, and textAt() and count() query the resulting list, so a test can name a text by its
// coordinates instead of looking at a rendered page. The PDF itself is checked by its raw bytes,
// for page count and paper size. Every test has a temporary directory of its own, so an output
// file found there was made by that test's own run.
std::vector<QJsonObject> operations(const QByteArray& jsonLines) {
    std::vector<QJsonObject> ops;
    QList<QByteArray> lines = jsonLines.split('\n');
    // The output must end with a line end, which leaves an empty piece after the split. It is
    // removed so that it is not parsed as a broken line: "a\nb\n" splits into three pieces and two
    // are kept.
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    for (const QByteArray& line : lines) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // EXPECT, since ASSERT cannot be used in a function that returns a value. A line that
        // fails to parse still adds an empty object, so list positions keep matching line numbers.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
        ops.push_back(document.object());
    }
    return ops;
}

QString textAt(const std::vector<QJsonObject>& ops, int x, int y) {
    for (const QJsonObject& op : ops)
        if (op.value("op") == "text" && op.value("x") == x && op.value("y") == y)
            return op.value("text").toString();
    return QStringLiteral("<none>");
}

// Compares as JSON values, so an object without "op" simply does not match.
int count(const std::vector<QJsonObject>& ops, const char* kind) {
    return int(std::count_if(ops.begin(), ops.end(),
                             [kind](const QJsonObject& op) { return op.value("op") == kind; }));
}

class PrintCli : public SampleLogCli {
protected:
    // The fixed --date keeps the printed dates independent of the day the test runs. The caller's
    // options go last, and each call overwrites out.jsonl.
    std::vector<QJsonObject> printOps(QStringList options) const {
        const CliResult result = run(QStringList{"print", home("log.csv"), home("out.jsonl"),
                                                 "--ops", "--date", "12.03.2004"} +
                                     options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const auto ops = operations(readFile(home("out.jsonl")));
        EXPECT_FALSE(ops.empty());
        // EXPECT_FALSE above does not stop the function, and front() and back() of an empty vector
        // are undefined, hence the second check.
        if (!ops.empty()) {
            EXPECT_EQ(ops.front().value("op"), "begin");
            EXPECT_EQ(ops.back().value("op"), "end");
        }
        return ops;
    }
};

// Reads the file again as raw bytes, because the parsed objects would hide key order and spacing,
// which are part of the format.
TEST_F(PrintCli, OperationsAreJsonLinesAsDocumented) {
    printOps({"--sheet", "--call", "sp5xyz"});
    const QList<QByteArray> lines = readFile(home("out.jsonl")).split('\n');
    EXPECT_EQ(lines.at(0), R"({"op":"begin"})");
    EXPECT_EQ(lines.at(1), R"({"op":"font","name":"Courier New","size":10,"bold":false})");
    // \xC3\xB3 is the letter ó in UTF-8, so this line fixes the file's encoding too.
    EXPECT_EQ(lines.at(2), "{\"op\":\"text\",\"x\":200,\"y\":125,\"text\":\"Quorvel - "
                           "zestawienie podmiot\xC3\xB3w DXCC dla: \"}");
}

TEST_F(PrintCli, ScoreSheetPointsAgreeWithTheScore) {
    const auto ops = printOps({"--sheet", "--call", "sp5xyz"});
    EXPECT_EQ(textAt(ops, 1400, 120), "SP5XYZ");
    EXPECT_EQ(textAt(ops, 200, 200), "Data: 12.03.2004");
    // The expected figures come from a second command on the same log, so no score is written down
    // here and a changed sample log needs no edit.
    const QJsonObject all = score("all");
    const int verified = all.value("verified_points").toInt();
    const int worked = all.value("totals").toObject().value("points").toInt();
    // Strict on both sides, so neither printed figure can be zero. With 30 points worked and 12
    // verified, the sheet must show 12 and 18.
    ASSERT_GT(verified, 0);
    ASSERT_GT(worked, verified);
    EXPECT_EQ(textAt(ops, 700, 200), QStringLiteral("Punkty zweryfikowowane: %1").arg(verified));
    EXPECT_EQ(textAt(ops, 1500, 200),
              QStringLiteral("Punkty do zweryfikowowania: %1").arg(worked - verified));
    EXPECT_EQ(count(ops, "newpage"), 0);
}

TEST_F(PrintCli, BandListTakesTheBandsLinesAndCounts) {
    const auto ops = printOps({"--band", "20m", "--list", "entities", "--layout", "normal",
                               "--kind", "complete", "--call", "sp5xyz"});
    EXPECT_EQ(textAt(ops, 200, 125), QString::fromUtf8("Zestawienie podmiotów DXCC za pasmo 20m"));
    EXPECT_TRUE(textAt(ops, 700, 200).startsWith("Stan zweryfikowowanych: "));
    // The template's 395 entities fill page 1 and most of page 2.
    EXPECT_EQ(count(ops, "newpage"), 1);
    EXPECT_EQ(textAt(ops, 1180, 3310), " Zestawienie: SP5XYZ   12.03.2004   Strona 1/2");
    EXPECT_TRUE(textAt(ops, 50, 280).startsWith(" |1A0  |"));

    // Overwriting out.jsonl does no harm here, as the first run's operations are already in
    // memory.
    const auto zones = printOps(
        {"--band", "80m", "--list", "zones", "--layout", "simplified", "--kind", "to-verify"});
    EXPECT_EQ(textAt(zones, 200, 125), "Zestawienie stref CQ za pasmo 80m");
    EXPECT_EQ(textAt(zones, 700, 200), "<none>");
    EXPECT_TRUE(textAt(zones, 100, 350).startsWith("| |01   |"));
}

struct PdfCase {
    QStringList options;
    int pages;
};

// Takes WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one from the fixture.
class PrintPdf : public PrintCli, public testing::WithParamInterface<PdfCase> {};

TEST_P(PrintPdf, WritesAnA4PdfOfTheLayout) {
    const CliResult result =
        run(QStringList{"print", home("log.csv"), home("out.pdf")} + GetParam().options);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray pdf = readFile(home("out.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The page tree node is "/Type /Pages", so the character after "Page" has to be checked or
    // that node would be counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              GetParam().pages);
    // A4 portrait in points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595") || pdf.contains("/MediaBox [0 0 594"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintPdf,
    testing::Values(
        PdfCase{{"--sheet"}, 1},
        PdfCase{{"--band", "20m", "--list", "entities", "--layout", "normal", "--kind", "complete"},
                2},
        PdfCase{{"--band", "20m", "--list", "entities", "--layout", "normal", "--kind", "verified"},
                2},
        PdfCase{{"--band", "40m", "--list", "zones", "--layout", "normal", "--kind", "to-verify"},
                1},
        PdfCase{
            {"--band", "10m", "--list", "entities", "--layout", "simplified", "--kind", "complete"},
            1}),
    [](const testing::TestParamInfo<PdfCase>& info) {
        // GoogleTest wants unique names of letters, digits and underscores, so the joined options
        // go through caseName().
        return caseName(info.param.options.join(QLatin1Char(' ')).toStdString());
    });

struct UsageCase {
    const char* name;
    QStringList options;
};

class PrintUsage : public PrintCli, public testing::WithParamInterface<UsageCase> {};

// Exit code 2 stands for a wrong command line, 1 for a failure while working. The output must not
// even be created.
TEST_P(PrintUsage, WrongLineExitsWithTwoAndWritesNothing) {
    const CliResult result =
        run(QStringList{"print", home("log.csv"), home("out.pdf")} + GetParam().options);
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(home("out.pdf")));
}

// The bad_ cases are complete lines with one wrong value, so the refusal can come only from that
// value. The others mix the two forms of the command or leave a part out.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrintUsage,
    testing::Values(
        UsageCase{"neither", {}},
        UsageCase{"both",
                  {"--sheet", "--band", "20m", "--list", "zones", "--layout", "normal", "--kind",
                   "complete"}},
        UsageCase{"sheet_with_kind", {"--sheet", "--kind", "complete"}},
        UsageCase{"no_kind", {"--band", "20m", "--list", "zones", "--layout", "normal"}},
        UsageCase{"bad_band",
                  {"--band", "30m", "--list", "zones", "--layout", "normal", "--kind", "complete"}},
        UsageCase{"bad_list",
                  {"--band", "20m", "--list", "calls", "--layout", "normal", "--kind", "complete"}},
        UsageCase{"bad_kind",
                  {"--band", "20m", "--list", "zones", "--layout", "normal", "--kind", "all"}}),
    namedBy(&UsageCase::name));

// Both lines are well formed, so the code is 1: first the log does not exist, then the directory
// for the output does not.
TEST_F(PrintCli, FailuresExitWithOneAndLeaveNoFile) {
    const CliResult missing = run({"print", home("none.csv"), home("out.pdf"), "--sheet"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(home("out.pdf")));
    const CliResult unwritable =
        run({"print", home("log.csv"), home("no/such/dir/out.pdf"), "--sheet"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_FALSE(unwritable.err.isEmpty());
}

} // namespace
