// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline/CommandLineHelp.h"

#include <QString>

// "--name VALUE" or "--name".
QString optionSignature(const OptionHelp& option);
// "score LOG [--filter all|unverified|verified] [--json]": a command with every option it takes.
QString commandSynopsis(const ProgramHelp& program, const CommandHelp& command);

// What `program --help` prints.
QString programHelpText(const ProgramHelp& program);
// What `program COMMAND --help` prints.
QString commandHelpText(const ProgramHelp& program, const CommandHelp& command);
