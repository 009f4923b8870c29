// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliAdifOptions.h"

#include "cli/CliArguments.h"
#include "cli/CliContext.h"

// Turns the parsed options into import options: confirmedBy keeps its default unless
// --confirmed-by is given, while callLookup and ctyFile are set either way, ctyFile to an empty
// string without --cty. The parser must already have parsed the command line.
AdifImportOptions adifOptionsFrom(const QCommandLineParser& parser) {
    AdifImportOptions options;
    if (optionSet(parser, "confirmed-by")) {
        const auto sources = parseConfirmationList(parser.value(QStringLiteral("confirmed-by")));
        if (!sources)
            throw CliUsageError(QStringLiteral("Opcja --confirmed-by przyjmuje listę "
                                               "rozdzieloną przecinkami z wartości qsl, lotw, "
                                               "eqsl."));
        options.confirmedBy = *sources;
    }
    options.callLookup = optionSet(parser, "call-lookup");
    options.ctyFile = optionValue(parser, "cty", {});
    return options;
}
