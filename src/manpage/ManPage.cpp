// SPDX-License-Identifier: GPL-3.0-or-later
#include "manpage/ManPage.h"

#include "commandline/HelpText.h"

#include <QStringList>

namespace {

// Text as roff prints it literally: backslashes and hyphens escaped, no line taken for a
// request.
QString roffText(const QString& text) {
    QString escaped = text;
    // Backslashes go first, because the hyphen step adds backslashes of its own, which would
    // otherwise be escaped again: "a-b" must end as "a\-b", not "a\e-b".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    escaped.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // The zero-width \& prints nothing but moves the period or apostrophe off the start of the
    // line, where roff would read it as a request. This step follows the replacements so that its
    // backslash stays as it is.
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QLatin1String("\\&"));
    return escaped;
}

QString roffText(const char* text) {
    return roffText(QString::fromUtf8(text));
}

// The option's name arrives without its two hyphens. Name "band" with value name "M" gives
// "\fB\-\-band\fR \fIM\fR"; a null value name marks an option that takes no value, and the italic
// part is left out.
QString optionTerm(const OptionHelp& option) {
    QString term = QStringLiteral("\\fB\\-\\-%1\\fR").arg(roffText(option.name));
    if (option.valueName != nullptr)
        term += QStringLiteral(" \\fI%1\\fR").arg(roffText(option.valueName));
    return term;
}

// A description from the help, which leaves out the full stop, as a sentence.
QString sentence(const char* description) {
    QString text = roffText(description);
    // Testing the escaped text is enough, since escaping leaves a final period in place.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// .TP takes the next line as the tag and what follows as its indented text, so the term has to
// stay on one line. Passing both texts to one arg() call fills the markers in a single pass, so a
// "%2" inside the term would not be replaced.
QString optionList(const std::vector<OptionHelp>& options) {
    QString page;
    for (const OptionHelp& option : options)
        page +=
            QStringLiteral(".TP\n%1\n%2\n").arg(optionTerm(option), sentence(option.description));
    return page;
}

QString argumentList(const std::vector<ArgumentHelp>& arguments) {
    QString page;
    for (const ArgumentHelp& argument : arguments)
        page += QStringLiteral(".TP\n\\fI%1\\fR\n%2\n")
                    .arg(roffText(argument.name), sentence(argument.description));
    return page;
}

// .PP stands between the texts only, as the section heading before them already starts a
// paragraph: "a" and "b" give "a", ".PP", "b" on three lines. An empty list gives an empty string.
QString paragraphs(const std::vector<const char*>& texts) {
    QStringList page;
    for (const char* text : texts)
        page << roffText(text) + QLatin1Char('\n');
    return page.join(QStringLiteral(".PP\n"));
}

QString synopsis(const ProgramHelp& program) {
    const QString name = roffText(program.name);
    QString page = QStringLiteral(".SH SKŁADNIA\n.B %1\n").arg(name);
    // Options without a value are skipped here, but optionList() still describes them further down
    // the page.
    for (const OptionHelp& option : program.options)
        if (option.valueName != nullptr)
            page += QStringLiteral("[%1]\n").arg(optionTerm(option));
    page += roffText(program.argumentsSynopsis) + QLatin1Char('\n');
    // .br starts a second form of the call on a new line. Its two options are written out here,
    // not taken from program.options.
    page += QStringLiteral(".br\n.B %1\n\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n").arg(name);
    return page;
}

QString commandSection(const ProgramHelp& program, const CommandHelp& command) {
    // The quotes keep the synopsis, which may contain spaces, a single argument of .SS.
    QString page = QStringLiteral(".SS \"%1\"\n%2\n")
                       .arg(roffText(commandSynopsis(program, command)), roffText(command.summary));
    page += argumentList(command.arguments);
    page += optionList(command.options);
    // Unlike in paragraphs(), each detail has its own .PP in front: without it the text would run
    // on inside the last .TP item of the lists above.
    for (const char* detail : command.details)
        page += QStringLiteral(".PP\n%1\n").arg(roffText(detail));
    return page;
}

} // namespace

QString manPage(const ProgramHelp& program, const QString& version, const QString& date) {
    const QString name = roffText(program.name);
    // Upper-casing comes before escaping, so that it cannot turn an escape such as \e into another
    // one. The date and version go in unescaped.
    QString page = QStringLiteral(".TH %1 1 %2 \"Quorvel %3\" \"Polecenia użytkownika\"\n")
                       .arg(roffText(QString::fromUtf8(program.name).toUpper()), date, version);
    // Polish text: no English hyphenation patterns, ragged right.
    page += QStringLiteral(".nh\n.ad l\n");
    page += QStringLiteral(".SH NAZWA\n%1 \\- %2\n").arg(name, roffText(program.summary));
    page += synopsis(program);
    page += QStringLiteral(".SH OPIS\n%1\n").arg(roffText(program.description));
    page += QStringLiteral(".SH ARGUMENTY\n") + argumentList(program.arguments);
    page += QStringLiteral(".SH OPCJE\n") + optionList(program.options);
    // The common options are printed only together with commands; a program without commands gets
    // neither section.
    if (!program.commands.empty()) {
        page += QStringLiteral(".SH POLECENIA\n");
        for (const CommandHelp& command : program.commands)
            page += commandSection(program, command);
        page +=
            QStringLiteral(".SH \"OPCJE KAŻDEGO POLECENIA\"\n") + optionList(program.commonOptions);
    }
    page += QStringLiteral(".SH \"KOD WYJŚCIA\"\n") + paragraphs(program.exitStatus);
    page += QStringLiteral(".SH PLIKI\n") + paragraphs(program.files);
    page += QStringLiteral(".SH \"ZOBACZ TEŻ\"\n");
    QStringList references;
    // Each reference needs its section in parentheses, since the split is made there: "man(1)"
    // becomes ".BR man (1)", with the name bold and the section roman.
    for (const char* reference : program.seeAlso) {
        const QString text = QString::fromUtf8(reference);
        const qsizetype open = text.indexOf(QLatin1Char('('));
        references << QStringLiteral(".BR %1 %2").arg(roffText(text.left(open)), text.mid(open));
    }
    // The comma becomes a third argument of .BR, which sets its arguments without spaces between
    // them, so it prints right after the section. The last reference gets none.
    page += references.join(QStringLiteral(" ,\n")) + QLatin1Char('\n');
    return page;
}
