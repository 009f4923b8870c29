// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"

#include "cli/CliContext.h"
#include "commandline/CommandLineHelp.h"

#include <utility>

namespace {

// "a, b albo c"
QString alternatives(const QStringList& names) {
    // Checks a command's words against its help description, hands them to QCommandLineParser and
    // then reads single options back. parseCommandArguments must run before the readers, as it
    // adds the options they look up. Option words are checked before Qt parses them and the number
    // of arguments afterwards; a user's mistake leaves as a CliUsageError with a Polish sentence.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" albo ") +
           names.last();
}

QStringList argumentNames(const CommandHelp& command) {
    QStringList names;
    for (const ArgumentHelp& argument : command.arguments)
        names << QString::fromUtf8(argument.name);
    return names;
}

// Checks every option word before Qt's parser sees it, so that each mistake gets its own
// Polish sentence: an option the command does not take, a missing value, a value given to
// a switch.
void checkOptions(const CommandHelp& command, const QStringList& arguments) {
    const QString commandName = QString::fromUtf8(command.name);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt takes each word after "--" as a positional argument, so nothing behind it may be
        // checked as an option.
        if (argument == QLatin1String("--"))
            return;
        // A lone "-" is an argument too: it is the file name that stands for standard output.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        // One dash or two are accepted alike. "--cty=a.dat" becomes "cty=a.dat" with the equals
        // sign at 3, which leaves the name "cty" and an inline value; "--cty" gives -1 and no
        // inline value.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        if (inlineValue)
            name.truncate(equals);
        const OptionHelp* option = findCommandOption(cliProgramHelp(), command, name);
        if (option == nullptr)
            throw CliUsageError(
                QStringLiteral("Polecenie %1 nie ma opcji --%2.").arg(commandName, name));
        if (option->valueName == nullptr && inlineValue)
            throw CliUsageError(QStringLiteral("Opcja --%1 nie przyjmuje wartości.").arg(name));
        if (option->valueName != nullptr && !inlineValue) {
            if (i + 1 == arguments.size())
                throw CliUsageError(QStringLiteral("Opcja --%1 wymaga wartości %2.")
                                        .arg(name, QString::fromUtf8(option->valueName)));
            // The next word is this option's value, even if it begins with a dash, so it must not
            // be checked as an option itself.
            ++i;
        }
    }
}

} // namespace

void parseCommandArguments(QCommandLineParser& parser, const char* command,
                           const QStringList& arguments) {
    const CommandHelp* help = findCommandHelp(cliProgramHelp(), QString::fromLatin1(command));
    // The name comes from the calling code and not from the user, so it must have an entry in the
    // program's help.
    Q_ASSERT(help != nullptr);
    checkOptions(*help, arguments);
    // Without this mode Qt would read "-json" as the short options j, s, o and n, although
    // checkOptions has accepted it as --json.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser, help->options);
    addOptions(parser, cliProgramHelp().commonOptions);
    QStringList withProgram = arguments;
    // Qt's parse skips the first word as the program's name; without this one the command's first
    // argument would be lost.
    withProgram.prepend(QStringLiteral("quorvel-cli"));
    if (!parser.parse(withProgram))
        throw CliUsageError(QStringLiteral("Błędne opcje polecenia %1.").arg(help->name));
    const QStringList expected = argumentNames(*help);
    const qsizetype given = parser.positionalArguments().size();
    // Too few and too many arguments are both refused, so commands can index the positional
    // arguments without a check of their own.
    if (given != expected.size())
        throw CliUsageError(QStringLiteral("Polecenie %1 przyjmuje argumenty %2, a podano ich %3.")
                                .arg(QString::fromLatin1(command), expected.join(QLatin1Char(' ')))
                                .arg(given));
}

// A given option wins even when its value is empty: "--cty=" yields the empty string and not the
// fallback.
QString optionValue(const QCommandLineParser& parser, const char* option, const QString& fallback) {
    const QString name = QString::fromLatin1(option);
    return parser.isSet(name) ? parser.value(name) : fallback;
}

bool optionSet(const QCommandLineParser& parser, const char* option) {
    return parser.isSet(QString::fromLatin1(option));
}

void throwBadChoice(const char* option, const QStringList& names) {
    throw CliUsageError(QStringLiteral("Opcja --%1 przyjmuje wartość %2.")
                            .arg(QString::fromLatin1(option), alternatives(names)));
}

std::optional<int> positiveNumber(const QCommandLineParser& parser, const char* option) {
    if (!optionSet(parser, option))
        return std::nullopt;
    bool isNumber = false;
    // toInt also fails on a number too large for int, so that is refused just as "abc", "0" or
    // "-3" are.
    const int value = parser.value(QString::fromLatin1(option)).toInt(&isNumber);
    if (!isNumber || value <= 0)
        throw CliUsageError(QStringLiteral("Opcja --%1 przyjmuje liczbę całkowitą większą od zera.")
                                .arg(QLatin1String(option)));
    return value;
}
