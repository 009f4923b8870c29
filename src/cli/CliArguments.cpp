#include "cli/CliArguments.h"

#include "cli/CliContext.h"

#include <QDate>
#include <QLocale>

void parseCommandArguments(QCommandLineParser& parser, const QStringList& arguments,
                           int positionalCount) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("quorvel-cli"));
    if (!parser.parse(withProgram))
        throw CliUsageError(parser.errorText());
    if (parser.positionalArguments().size() != positionalCount)
        throw CliUsageError(QStringLiteral("wrong number of arguments"));
}

QString todayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

ScoreFilter parseFilterOption(const QString& value) {
    if (value == QLatin1String("all"))
        return ScoreFilter::All;
    if (value == QLatin1String("unverified"))
        return ScoreFilter::Unverified;
    if (value == QLatin1String("verified"))
        return ScoreFilter::Verified;
    throw CliUsageError(QStringLiteral("--filter takes all, unverified or verified"));
}
