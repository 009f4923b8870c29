// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"
#include "common/CaseName.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// stderr without Qt's own notes (the offscreen platform's "QStandardPaths: ..." when the
// runtime directory is not set), which are not the tool's messages.
QStringList toolLines(const QString& err) {
    // Splitting keeps empty parts, so "QStandardPaths: x\n" becomes the note and "", and after the
    // removal joins to an empty string, just as an empty stderr does.
    QStringList lines = err.split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths:"); });
    return lines;
}

// Every command with the options its help must list, as the command-line contract names
// them; --json and --help are every command's.
struct CommandCase {
    // Serves as the command on the command line, as the text looked for in the help, and as the
    // test's name.
    const char* name;
    QStringList arguments;
    // Has to be complete, apart from --json and --help, which the test adds itself: the number of
    // options in the help is compared with it.
    QStringList options;
};

// An option added to one of these commands must be added here too, or the count in the help test
// no longer agrees.
const CommandCase kCommands[] = {
    {"new", {"LOG"}, {"--force"}},
    {"score", {"LOG"}, {"--filter"}},
    {"import",
     {"LOG", "ADIF"},
     {"--confirmed-by", "--call-lookup", "--cty", "--dry-run", "--force"}},
    {"report", {"LOG", "OUT"}, {"--call", "--date"}},
    {"verify", {"LOG"}, {"--date", "--force"}},
    {"print",
     {"LOG", "OUT"},
     {"--sheet", "--band", "--list", "--layout", "--kind", "--call", "--date", "--ops"}},
    {"convert", {"LOG"}, {}},
};

// Holds no state. It carries one table entry into each of the two tests below, so seven commands
// give fourteen tests.
class CommandHelp : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandHelp, ListsEveryArgumentAndOptionOnALineOfItsOwn) {
    const CommandCase& c = GetParam();
    const CliResult result = runCli({QString::fromLatin1(c.name), "--help"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(toolLines(result.err).join('\n'), QString()) << result.err.toStdString();
    // The space after the command's name keeps a longer name with the same beginning from passing.
    EXPECT_TRUE(result.out.startsWith(
        QStringLiteral("Użycie: quorvel-cli [--home DIR] %1 ").arg(QLatin1String(c.name))))
        << result.out.toStdString();
    const QStringList options = c.options + QStringList{"--json", "--help"};
    // For --band, "  --band BAND  text" matches: an optional value of one word, then at least two
    // spaces and a description. Looking for --call does not accept the --call-lookup line, because
    // a space must follow the name or its value.
    for (const QString& option : options) {
        // "  --name[ VALUE]  description" with a description after the column gap.
        const QRegularExpression line(
            QStringLiteral("^  %1( \\S+)?  +\\S.*$").arg(QRegularExpression::escape(option)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(result.out).hasMatch())
            << c.name << " " << option.toStdString() << "\n"
            << result.out.toStdString();
    }
    // Positional arguments stand in the same layout: two spaces before the name at the start of a
    // line, and at least two after it.
    for (const QString& argument : c.arguments)
        EXPECT_TRUE(result.out.contains(QStringLiteral("\n  %1  ").arg(argument)))
            << c.name << " " << argument.toStdString();
    // The help is the command's alone: it names no option of another command.
    const QStringList named = [&] {
        // Collects only options that begin a line after two spaces, so one merely mentioned in a
        // description is not counted.
        QStringList found;
        auto it = QRegularExpression(QStringLiteral("^  (--[a-z-]+)"),
                                     QRegularExpression::MultilineOption)
                      .globalMatch(result.out);
        while (it.hasNext())
            found << it.next().captured(1);
        return found;
    }();
    // Each expected option was found above, so equal counts leave no room for an extra one. For
    // score that is three: --filter, --json and --help.
    EXPECT_EQ(named.size(), options.size()) << named.join(' ').toStdString();
}

// Asks the program's own help, without a command, so a command missing from that list fails here
// even if its own help is right.
TEST_P(CommandHelp, TheProgramHelpListsTheCommand) {
    const CliResult result = runCli({"--help"});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(GetParam().name))))
        << result.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandHelp, testing::ValuesIn(kCommands),
                         namedBy(&CommandCase::name));

// A wrong line: exit 2, one Polish sentence after the program's name, then the usage.
struct UsageCase {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    // What follows the program's name, passed on as it stands, without --home.
    QStringList arguments;
    // The whole sentence in UTF-8, without the "quorvel-cli: " that the test puts in front.
    const char* message;
};

// Each entry breaks one rule and is otherwise well formed, so that the message can name just that
// mistake; print_without_kind, for instance, gives everything --band needs except --kind. The
// files named need not exist, since the expected complaint is about the command line and not about
// opening them.
const UsageCase kUsageCases[] = {
    {"no_command", {}, "Nie podano polecenia."},
    {"unknown_command", {"frobnicate"}, "Nieznane polecenie frobnicate."},
    {"unknown_program_option", {"--colour"}, "Nieznana opcja --colour."},
    {"home_without_value", {"--home"}, "Opcja --home wymaga wartości DIR."},
    {"unknown_option", {"score", "a.csv", "--colour"}, "Polecenie score nie ma opcji --colour."},
    {"option_of_another_command",
     {"score", "a.csv", "--ops"},
     "Polecenie score nie ma opcji --ops."},
    {"missing_value", {"report", "a.csv", "b.txt", "--call"}, "Opcja --call wymaga wartości CALL."},
    {"value_for_a_switch",
     {"score", "a.csv", "--json=yes"},
     "Opcja --json nie przyjmuje wartości."},
    {"too_few_arguments",
     {"import", "a.csv"},
     "Polecenie import przyjmuje argumenty LOG ADIF, a podano ich 1."},
    {"too_many_arguments",
     {"new", "a.csv", "b.csv"},
     "Polecenie new przyjmuje argumenty LOG, a podano ich 2."},
    {"bad_choice",
     {"score", "a.csv", "--filter", "some"},
     "Opcja --filter przyjmuje wartość all, unverified albo verified."},
    {"bad_band",
     {"print", "a.csv", "b.pdf", "--band", "30m", "--list", "zones", "--layout", "normal", "--kind",
      "complete"},
     "Opcja --band przyjmuje wartość 80m, 40m, 20m, 15m albo 10m."},
    {"print_without_kind",
     {"print", "a.csv", "b.pdf", "--band", "20m", "--list", "zones", "--layout", "normal"},
     "Opcja --band wymaga opcji --kind."},
    {"print_neither",
     {"print", "a.csv", "b.pdf"},
     "Polecenie print wymaga jednej z opcji --sheet i --band."},
};

// A suite of its own because the parameter type differs from that of CommandHelp.
class UsageMessages : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageMessages, AreOnePolishSentence) {
    const UsageCase& c = GetParam();
    const CliResult result = runCli(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    // The usage text belongs on stderr here, so that a script reading stdout never takes it for
    // results.
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    const QStringList lines = toolLines(result.err);
    // Compared whole and not by its beginning, so any change of wording in the tool has to be made
    // in the table as well.
    EXPECT_EQ(lines.first(), QStringLiteral("quorvel-cli: ") + QString::fromUtf8(c.message));
    // value() gives an empty string if there is no second line, so a missing usage fails the check
    // instead of reading past the list.
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Użycie: quorvel-cli")))
        << result.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lines, UsageMessages, testing::ValuesIn(kUsageCases),
                         namedBy(&UsageCase::name));

TEST(ProgramHelp, NamesTheProgramOptionsAndHowToGetACommandsHelp) {
    const CliResult result = runCli({"--help"});
    ASSERT_EQ(result.exitCode, 0);
    // The line break and two spaces tie each option to the start of a line, and the two spaces
    // after it to the gap before its description, so a mention within other text does not count.
    for (const char* line : {"\n  --home DIR  ", "\n  --help  ", "\n  --version  "})
        EXPECT_TRUE(result.out.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(result.out.contains(QStringLiteral("quorvel-cli COMMAND --help.")));
}

} // namespace
