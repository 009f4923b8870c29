// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliContext.h"
#include "core/LogFile.h"
#include "core/LogSession.h"

// Reads a log as the desktop program opens it, converting a previous-version log in place
// under its lock and saying so on stderr; a log of this version is read without its lock.
LogTable readLogForCli(CliContext& context, const QString& fileName);
QString templatePathFor(const CliContext& context);

// Throws QuorvelError (Refused) when `fileName` is the template, by any name or link.
void refuseTemplate(const CliContext& context, const QString& fileName);

// report and print write their OUT, which must be neither the log nor the template
// (standard output is neither).
void refuseOutputOverLog(const CliContext& context, const QString& logFile, const QString& outFile);

// The command line's answers to the open log's questions: no one to ask, so every
// question that would risk the file is a refusal, unless --force allows writing a log
// over a file that was not one.
class CliLogAnswers : public LogSessionQuestions {
public:
    CliLogAnswers(CliContext& context, bool force) : m_context(context), m_force(force) {}

    bool openReadOnly(const QString& fileName, const LogLock& heldLock) override;
    bool goOnWithoutLock(const LogLock& failedLock) override;
    void conversionStarts(const QString& fileName) override;
    bool overwriteNotALog(const QString& fileName, NotALog which) override;
    DiskChange changedOnDisk(const QString& fileName) override;

private:
    CliContext& m_context;
    bool m_force;
};

// A log opened by a command that writes it: the lock is held from before the load until
// the session goes away, so no other program writes the log in between. The template, and
// a file that was not a log unless `force`, are refused before anything is written.
LogSession openLogForWriting(CliContext& context, const QString& fileName, bool force);

// Keeps the log's bytes as it was in "LOG.bak", then saves the table, after checking that
// the file is still the one loaded.
void saveWithBackup(CliContext& context, LogSession& log);
