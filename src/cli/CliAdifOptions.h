// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"

#include <QCommandLineParser>

// --confirmed-by, --call-lookup and --cty, as import and chase take them; a wrong list throws
// CliUsageError. dryRun stays off.
AdifImportOptions adifOptionsFrom(const QCommandLineParser& parser);
