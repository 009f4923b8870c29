// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <stdexcept>

// What every command of quorvel-cli gets: where the program's own files are and the two
// streams.
struct CliContext {
    ProgramPaths paths;
    QTextStream& out;
    QTextStream& err;
};

// A command line that is wrong: the message and the usage on stderr, exit status 2.
class CliUsageError : public std::runtime_error {
public:
    explicit CliUsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

using CliCommand = int (*)(CliContext& context, const QStringList& arguments);

// A command's name and what runs it; its arguments, options and help texts are in
// commandline/CommandLineHelp under the same name.
struct CliCommandEntry {
    const char* name;
    CliCommand run;
};
