// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

// Parses the arguments after the command name against the command's arguments and options
// as the command-line description (commandline/CommandLineHelp) lists them; a wrong line throws
// CliUsageError with a Polish sentence.
void parseCommandArguments(QCommandLineParser& parser, const char* command,
                           const QStringList& arguments);

// The option's value when it was given, else `fallback`.
QString optionValue(const QCommandLineParser& parser, const char* option, const QString& fallback);
bool optionSet(const QCommandLineParser& parser, const char* option);
// The option's whole number above zero; nullopt when it is not given. Throws CliUsageError
// for anything else.
std::optional<int> positiveNumber(const QCommandLineParser& parser, const char* option);

// A usage error naming the values an option takes.
[[noreturn]] void throwBadChoice(const char* option, const QStringList& names);

// The value of `option` as one of the names in `choices`, else CliUsageError.
template <typename T>
T optionChoice(const QCommandLineParser& parser, const char* option,
               std::initializer_list<std::pair<const char*, T>> choices) {
    const QString value = parser.value(QString::fromLatin1(option));
    QStringList names;
    for (const auto& [name, result] : choices) {
        if (value == QLatin1String(name))
            return result;
        names << QLatin1String(name);
    }
    throwBadChoice(option, names);
}
