// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliAdifOptions.h"
#include "cli/CliArguments.h"
#include "cli/CliImport.h"
#include "cli/CliOutput.h"

// Imports an ADIF file into a log: the options are gathered, importIntoLog does the work, and its
// result is printed as JSON or text. Errors leave as exceptions, so reaching the output means the
// import finished.
int runImportCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "import", arguments);
    AdifImportOptions options = adifOptionsFrom(parser);
    // The flag also goes to both reports, which have to tell a trial from a real import.
    options.dryRun = optionSet(parser, "dry-run");
    const QString logFile = parser.positionalArguments().at(0);
    const QString adifFile = parser.positionalArguments().at(1);
    const AdifImportResult result =
        importIntoLog(context, logFile, adifFile, options, optionSet(parser, "force"));
    if (optionSet(parser, "json")) {
        writeJson(context.out, importResultJson(result, options.dryRun));
        return 0;
    }
    printImportSummary(context, result, options);
    return 0;
}
