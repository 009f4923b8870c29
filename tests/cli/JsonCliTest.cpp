// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleLogCli.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Runs commands with --json on the sample home and reads what they print as one JSON object.
// Successes and failures are tables of cases that share the parsing here, while the last test
// checks the other use of stdout, "-" as the output file.
class JsonCli : public SampleLogCli {
protected:
    // The one JSON object a run printed on stdout.
    static QJsonObject object(const CliResult& result) {
        // Parses the raw bytes, and Qt reports an error for anything left after the first
        // document, so a stray line on stdout fails the test. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value; after a failure the caller gets an
        // empty object and its own checks fail too.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(result.outBytes, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
        EXPECT_TRUE(document.isObject());
        return document.object();
    }
};

// Every command with --json: its arguments on the sample home ("@" is a file there).
struct JsonCase {
    const char* name;
    QStringList arguments;
    // Other keys may be present as well: the test asks only that these exist and does not look at
    // their values.
    QStringList keys; // besides "version"
};

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. --json is not listed here because the test adds it to each case.
const JsonCase kSuccesses[] = {
    {"new", {"new", "@fresh.csv"}, {"log", "created"}},
    {"score", {"score", "@log.csv"}, {"filter", "bands", "totals", "verified_points"}},
    {"import", {"import", "@log.csv", "@sample.adi"}, {"records", "filled_entities"}},
    {"chase",
     {"chase", "@log.csv", "@sample.adi"},
     {"slots", "points", "records", "usable_contacts"}},
    {"report", {"report", "@log.csv", "@report.txt", "--call", "sp1abc"}, {"log", "report"}},
    {"verify", {"verify", "@log.csv", "--date", "01-01-2026"}, {"log", "marked"}},
    {"print", {"print", "@log.csv", "@sheet.pdf", "--sheet"}, {"log", "output", "format"}},
    {"convert", {"convert", "@log.csv"}, {"log", "converted"}},
};

class JsonSuccess : public JsonCli, public testing::WithParamInterface<JsonCase> {};

TEST_P(JsonSuccess, IsOneObjectWithTheVersion) {
    // The import and chase cases read this file; the other cases ignore it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.adi"), home("sample.adi")));
    QStringList arguments;
    // "@log.csv" becomes the full path of log.csv in the home, and an argument without "@" goes
    // through as it is.
    for (const QString& argument : GetParam().arguments)
        arguments << (argument.startsWith('@') ? home(argument.mid(1).toLatin1().constData())
                                               : argument);
    const CliResult result = run(arguments + QStringList{"--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject json = object(result);
    EXPECT_EQ(json["version"].toString(), "1.0.0");
    for (const QString& key : GetParam().keys)
        EXPECT_TRUE(json.contains(key)) << key.toStdString() << " in " << result.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, JsonSuccess, testing::ValuesIn(kSuccesses),
                         namedBy(&JsonCase::name));

// A failure with --json: the object on stdout, the same sentence on stderr, the status.
struct FailureCase {
    const char* name;
    QStringList arguments;
    int exitCode;
};

// These cases carry --json themselves, unlike the successes. Status 1 stands for files that are
// missing or cannot be written, here in a folder that does not exist, and status 2 for wrong
// command lines. "-" with --json belongs to the latter, since both would claim stdout.
const FailureCase kFailures[] = {
    {"missing_log", {"score", "@none.csv", "--json"}, 1},
    {"missing_adif", {"import", "@log.csv", "@none.adi", "--json"}, 1},
    {"chase_missing_adif", {"chase", "@log.csv", "@none.adi", "--json"}, 1},
    {"unwritable_report", {"report", "@log.csv", "@no/dir/r.txt", "--json"}, 1},
    {"unwritable_log", {"new", "@no/dir/log.csv", "--json"}, 1},
    {"wrong_line", {"verify", "--json"}, 2},
    {"unknown_command", {"frobnicate", "--json"}, 2},
    {"json_with_stdout", {"report", "@log.csv", "-", "--json"}, 2},
};

class JsonFailure : public JsonCli, public testing::WithParamInterface<FailureCase> {};

// The error text has to serve twice: alone in the JSON object, and after the program's name on
// stderr.
TEST_P(JsonFailure, IsAnObjectOnStdoutAndTheExitStatus) {
    const FailureCase& c = GetParam();
    QStringList arguments;
    for (const QString& argument : c.arguments)
        arguments << (argument.startsWith('@') ? home(argument.mid(1).toLatin1().constData())
                                               : argument);
    const CliResult result = run(arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    const QJsonObject json = object(result);
    // Exactly "exit", "version" and "error", so a failed command adds none of the keys of a
    // successful one.
    EXPECT_EQ(json.size(), 3) << result.out.toStdString();
    EXPECT_EQ(json["exit"].toInt(), c.exitCode);
    EXPECT_EQ(json["version"].toString(), "1.0.0");
    const QString error = json["error"].toString();
    EXPECT_FALSE(error.isEmpty());
    // Only the start is compared, so more text may follow the sentence on stderr.
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvel-cli: ") + error + '\n'))
        << result.err.toStdString();
    // One sentence: no line break, one closing mark, no doubled punctuation.
    EXPECT_FALSE(error.contains('\n'));
    EXPECT_TRUE(error.endsWith('.') || error.endsWith('!')) << error.toStdString();
    // Such pairs arise when a message that already ends in a mark is put into another sentence:
    // "x." followed by "." would give "..".
    for (const char* doubled : {"..", ".:", "!:", "!.", ".!", "::", ": :"})
        EXPECT_FALSE(error.contains(QLatin1String(doubled))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Failures, JsonFailure, testing::ValuesIn(kFailures),
                         namedBy(&FailureCase::name));

// "-" as OUT gives on stdout the bytes the file would get, and nothing else.
TEST_F(JsonCli, DashWritesTheOutputToStdout) {
    struct Case {
        // The "@" at index 2 only holds the place of OUT and is replaced before each run; it is
        // not expanded to a path as in the tables above. A new case must keep OUT at that index.
        QStringList options;
        const char* file;
    };
    for (const Case& c :
         {Case{{"report", home("log.csv"), "@", "--call", "sp1abc", "--date", "x"}, "report.txt"},
          Case{{"print", home("log.csv"), "@", "--sheet", "--call", "sp1abc", "--date", "x",
                "--ops"},
               "sheet.jsonl"},
          Case{{"print", home("log.csv"), "@", "--band", "20m", "--list", "zones", "--layout",
                "normal", "--kind", "complete", "--date", "x", "--ops"},
               "zones.jsonl"}}) {
        QStringList toFile = c.options;
        QStringList toStdout = c.options;
        toFile.replace(2, home(c.file));
        toStdout.replace(2, QStringLiteral("-"));
        const CliResult written = run(toFile);
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        const CliResult printed = run(toStdout);
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        // Without this, two empty outputs would count as equal.
        EXPECT_FALSE(printed.outBytes.isEmpty());
        EXPECT_EQ(printed.outBytes, readFile(home(c.file))) << c.file;
        // "-" must not have been taken for the name of a file in the home.
        EXPECT_FALSE(QFile::exists(home("-")));
    }
}

} // namespace
