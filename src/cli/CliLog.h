// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliContext.h"
#include "core/LogFile.h"
#include "core/LogLock.h"

#include <memory>

// Loads a log as the desktop program does, converting a previous-version log in place and
// saying so on stderr.
LoadedLog loadLogForCli(CliContext& context, const QString& fileName);
QString templatePathFor(const CliContext& context);

// Throws QuorvelError (Refused) when `fileName` is the template, by any name or link.
void refuseTemplate(const CliContext& context, const QString& fileName);

// report and print write their OUT, which must be neither the log nor the template
// (standard output is neither).
void refuseOutputOverLog(const CliContext& context, const QString& logFile, const QString& outFile);

// A log opened by a command that writes it: its lock is held from before the load until the
// object goes away, so no other program writes the log in between.
struct LogForWriting {
    QString fileName;
    std::unique_ptr<LogLock> lock;
    LoadedLog log;
};

// Takes the lock and loads the log; refuses the template, and a file that was not a log
// unless `force`, before anything is written.
LogForWriting openLogForWriting(CliContext& context, const QString& fileName, bool force);

// Keeps the log's bytes as it was in "LOG.bak", then saves the table, after checking that
// the file is still the one loaded.
void saveWithBackup(LogForWriting& log);
QString backupFileNameFor(const QString& logFileName);
