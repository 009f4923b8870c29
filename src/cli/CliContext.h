#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <stdexcept>

// What every command of quorvel-cli gets: the program directory and the two streams.
struct CliContext {
    QString programDir;
    QTextStream& out;
    QTextStream& err;
};

// A command line that is wrong: usage on stderr, exit status 2.
class CliUsageError : public std::runtime_error {
public:
    explicit CliUsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

using CliCommand = int (*)(CliContext& context, const QStringList& arguments);

struct CliCommandEntry {
    const char* name;
    CliCommand run;
    const char* synopsis;
};
