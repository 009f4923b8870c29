// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline/CommandLineHelp.h"

#include <QString>

// The program's manual page, section 1, in roff (man macros), UTF-8, from the same
// description its --help prints. `date` is the release date, "YYYY-MM-DD".
QString manPage(const ProgramHelp& program, const QString& version, const QString& date);
