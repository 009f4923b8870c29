// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include <array>

// Pairs each command name with the function that runs it. The array is static, so the returned
// span stays valid after the call. A name here must match the command's entry in the help, where
// its arguments and options are described.
std::span<const CliCommandEntry> cliCommands() {
    static const std::array commands{
        CliCommandEntry{"new", runNewCommand},
        CliCommandEntry{"score", runScoreCommand},
        CliCommandEntry{"import", runImportCommand},
        CliCommandEntry{"chase", runChaseCommand},
        CliCommandEntry{"report", runReportCommand},
        CliCommandEntry{"verify", runVerifyCommand},
        CliCommandEntry{"print", runPrintCommand},
        CliCommandEntry{"convert", runConvertCommand},
        CliCommandEntry{"fetch", runFetchCommand},
        CliCommandEntry{"spots", runSpotsCommand},
        CliCommandEntry{"decodes", runDecodesCommand},
    };
    return commands;
}
