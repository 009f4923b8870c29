#pragma once

#include "core/Score.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// Parses the arguments after the command name; a wrong line throws CliUsageError.
// `positionalCount` is the exact number of positional arguments the command takes.
void parseCommandArguments(QCommandLineParser& parser, const QStringList& arguments,
                           int positionalCount);

// Today's date in the locale's short format: the default of --date.
QString todayShortDate();

ScoreFilter parseFilterOption(const QString& value);
