#include "cli/CliCommands.h"

#include <array>

std::span<const CliCommandEntry> cliCommands() {
    static const std::array commands{
        CliCommandEntry{"new", runNewCommand, "new LOG"},
        CliCommandEntry{"score", runScoreCommand,
                        "score LOG [--filter all|unverified|verified] [--json]"},
        CliCommandEntry{"import", runImportCommand,
                        "import LOG ADIF [--confirmed-by LIST] [--call-lookup] [--cty FILE] "
                        "[--dry-run] [--json]"},
        CliCommandEntry{"report", runReportCommand, "report LOG OUT [--call CALL] [--date TEXT]"},
        CliCommandEntry{"verify", runVerifyCommand, "verify LOG [--date TEXT]"},
        CliCommandEntry{"print", runPrintCommand,
                        "print LOG OUT --sheet | --band BAND --list entities|zones --layout "
                        "normal|simplified --kind complete|verified|to-verify [--call CALL] "
                        "[--date TEXT] [--ops]"},
        CliCommandEntry{"convert", runConvertCommand, "convert LOG"},
    };
    return commands;
}
