// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliContext.h"

#include <span>

// Declares the functions behind the commands of quorvel-cli, which share the CliCommand signature
// so that the table from cliCommands can hold them. A new command needs a declaration here and an
// entry in that table. runChaseCommand shows the pattern: 0 when it is done, with errors leaving
// as exceptions.
int runNewCommand(CliContext& context, const QStringList& arguments);
int runScoreCommand(CliContext& context, const QStringList& arguments);
int runConvertCommand(CliContext& context, const QStringList& arguments);
int runImportCommand(CliContext& context, const QStringList& arguments);
int runChaseCommand(CliContext& context, const QStringList& arguments);
int runReportCommand(CliContext& context, const QStringList& arguments);
int runVerifyCommand(CliContext& context, const QStringList& arguments);
int runPrintCommand(CliContext& context, const QStringList& arguments);
int runFetchCommand(CliContext& context, const QStringList& arguments);
int runSpotsCommand(CliContext& context, const QStringList& arguments);
int runDecodesCommand(CliContext& context, const QStringList& arguments);

// Every command of quorvel-cli with what runs it.
std::span<const CliCommandEntry> cliCommands();
