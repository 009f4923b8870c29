// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/HelpText.h"

#include <QStringList>

namespace {

// Limits wrapped() only; the rows of table() are not broken, however long their text is.
constexpr qsizetype kTextWidth = 79;

// A paragraph broken into lines of at most kTextWidth characters where words allow; the
// first line starts with `indent`, the others with `continuation`.
QString wrapped(const QString& text, const QString& indent = {}, const QString& continuation = {}) {
    QString result;
    QString line = indent;
    qsizetype lineStart = indent.size();
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The size includes the indent. With 75 characters on the line a word of 3 makes 79 and
        // fits, a word of 4 makes 80 and starts a new line. The first test keeps a word longer
        // than the width whole on its own line instead of emitting an empty one before it.
        if (line.size() > lineStart && line.size() + 1 + word.size() > kTextWidth) {
            result += line + QLatin1Char('\n');
            line = continuation;
            lineStart = continuation.size();
        }
        if (line.size() > lineStart)
            line += QLatin1Char(' ');
        line += word;
    }
    // The last line is still pending here. Empty text gives just the indent and a newline.
    return result + line + QLatin1Char('\n');
}

struct TableRow {
    QString term;
    QString text;
};

// Terms in a column wide enough for the longest, one row a line.
QString table(const QList<TableRow>& rows) {
    // Stays 0 for an empty list, and the result is then an empty string.
    qsizetype width = 0;
    for (const TableRow& row : rows)
        width = std::max(width, row.term.size());
    QString result;
    // With "--home DIR" as the longest term, 10 characters, terms are padded to 12 and the texts
    // start after 14.
    for (const TableRow& row : rows)
        result +=
            QStringLiteral("  ") + row.term.leftJustified(width + 2) + row.text + QLatin1Char('\n');
    return result;
}

QList<TableRow> optionRows(const std::vector<OptionHelp>& options) {
    QList<TableRow> rows;
    for (const OptionHelp& option : options)
        rows.append({optionSignature(option), QString::fromUtf8(option.description)});
    return rows;
}

QList<TableRow> argumentRows(const std::vector<ArgumentHelp>& arguments) {
    QList<TableRow> rows;
    for (const ArgumentHelp& argument : arguments)
        rows.append({QString::fromUtf8(argument.name), QString::fromUtf8(argument.description)});
    return rows;
}

// Each entry brings its own leading space, so callers put the result straight after the program
// name and an empty one leaves no gap. For both programs it gives " [--home DIR]".
QString programOptionsSynopsis(const ProgramHelp& program) {
    QString synopsis;
    for (const OptionHelp& option : program.options)
        if (option.valueName != nullptr)
            synopsis += QStringLiteral(" [%1]").arg(optionSignature(option));
    return synopsis;
}

} // namespace

QString optionSignature(const OptionHelp& option) {
    QString signature = QStringLiteral("--") + QString::fromUtf8(option.name);
    // Without this test a switch would end in a stray space.
    if (option.valueName != nullptr)
        signature += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
    return signature;
}

QString commandSynopsis(const ProgramHelp& program, const CommandHelp& command) {
    QString synopsis = QString::fromUtf8(command.name);
    for (const ArgumentHelp& argument : command.arguments)
        synopsis += QLatin1Char(' ') + QString::fromUtf8(argument.name);
    // Same order as in findCommandOption. help is skipped by name, so convert gives "convert LOG
    // [--json]".
    for (const auto* options : {&command.options, &program.commonOptions})
        for (const OptionHelp& option : *options)
            if (QLatin1String(option.name) != QLatin1String("help"))
                synopsis += QStringLiteral(" [%1]").arg(optionSignature(option));
    return synopsis;
}

QString programHelpText(const ProgramHelp& program) {
    const QString name = QString::fromUtf8(program.name);
    // The arg() overload with several strings replaces all markers in one pass, so a percent sign
    // inside an inserted text is not expanded again. Eight spaces match the width of "Użycie: ".
    QString text = QStringLiteral("Użycie: %1%2 %3\n        %1 --help | --version\n\n")
                       .arg(name, programOptionsSynopsis(program),
                            QString::fromUtf8(program.argumentsSynopsis));
    text += wrapped(QString::fromUtf8(program.description));
    text += QStringLiteral("\nArgumenty:\n") + table(argumentRows(program.arguments));
    if (!program.commands.empty()) {
        text += QStringLiteral("\nPolecenia:\n");
        // Synopses start at 2 spaces and continue at 4, summaries stand at 6. Lines break at any
        // space, so an option and its value name can be split.
        for (const CommandHelp& command : program.commands)
            text += wrapped(commandSynopsis(program, command), QStringLiteral("  "),
                            QStringLiteral("    ")) +
                    wrapped(QString::fromUtf8(command.summary), QStringLiteral("      "),
                            QStringLiteral("      "));
    }
    text += QStringLiteral("\nOpcje:\n") + table(optionRows(program.options));
    // The common options are not in the table above, so the reader is sent to the command's help
    // for them.
    if (!program.commands.empty())
        text +=
            QLatin1Char('\n') +
            wrapped(QStringLiteral("Opis polecenia i jego opcji: %1 COMMAND --help.").arg(name));
    return text;
}

QString commandHelpText(const ProgramHelp& program, const CommandHelp& command) {
    // Wrapped, unlike the program's usage line, because commands such as fetch have many options.
    QString text =
        wrapped(QStringLiteral("Użycie: %1%2 %3")
                    .arg(QString::fromUtf8(program.name), programOptionsSynopsis(program),
                         commandSynopsis(program, command)),
                {}, QStringLiteral("        ")) +
        QLatin1Char('\n');
    text += wrapped(QString::fromUtf8(command.summary));
    if (!command.arguments.empty())
        text += QStringLiteral("\nArgumenty:\n") + table(argumentRows(command.arguments));
    // Both lists are joined before table() is called, so they share one column width.
    QList<TableRow> options = optionRows(command.options);
    options += optionRows(program.commonOptions);
    text += QStringLiteral("\nOpcje:\n") + table(options);
    // Each paragraph brings its own blank line before it, so a command without details ends after
    // the options.
    for (const char* paragraph : command.details)
        text += QLatin1Char('\n') + wrapped(QString::fromUtf8(paragraph));
    return text;
}
