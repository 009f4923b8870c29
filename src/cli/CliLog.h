#pragma once

#include "cli/CliContext.h"
#include "core/LogFile.h"

// Loads a log as the desktop program does, converting a previous-version log in place and
// saying so on stderr.
LoadedLog loadLogForCli(CliContext& context, const QString& fileName);
QString templatePathFor(const CliContext& context);
