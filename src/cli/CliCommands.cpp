#include "cli/CliCommands.h"

#include <array>

std::span<const CliCommandEntry> cliCommands() {
    static const std::array commands{
        CliCommandEntry{"new", runNewCommand, "new LOG"},
        CliCommandEntry{"score", runScoreCommand,
                        "score LOG [--filter all|unverified|verified] [--json]"},
        CliCommandEntry{"convert", runConvertCommand, "convert LOG"},
    };
    return commands;
}
