// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/LogSession.h"
#include "core/PreviousVersionConversion.h"

#include <QDir>

namespace {

// Opening the log converts it under its lock; this command reports the conversion on
// standard output instead of announcing it on stderr.
class ConversionAnswers final : public CliLogAnswers {
public:
    using CliLogAnswers::CliLogAnswers;
    // Only sets the flag, in place of the inherited announcement; the session calls it while
    // opening the log.
    void conversionStarts(const QString&) override { m_converted = true; }
    bool converted() const { return m_converted; }

private:
    bool m_converted = false;
};

} // namespace

// Converting is a side effect of opening the log. A log already in the current format counts as
// success too, so both outcomes return 0, and failures leave as exceptions.
int runConvertCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "convert", arguments);
    const QString logFile = parser.positionalArguments().at(0);
    const QString shown = QDir::toNativeSeparators(logFile);
    const bool json = optionSet(parser, "json");
    // The second argument is the one `new` fills from --force; here it is fixed to false.
    ConversionAnswers answers(context, false);
    LogSession log;
    (void)log.open(logFile, templatePathFor(context), answers);
    // Meaningful only after open() has returned, since the flag is set during that call.
    if (!answers.converted()) {
        if (json)
            writeJson(context.out, {{"log", logFile}, {"converted", false}});
        else
            context.out << "Dziennik " << shown << " ma już bieżący format; nic nie zmieniono.\n";
        return 0;
    }
    // The backup name is derived from the log's name, not returned by the session.
    const QString backup = conversionBackupFileName(logFile);
    if (json) {
        writeJson(context.out, {{"log", logFile}, {"converted", true}, {"backup", backup}});
        return 0;
    }
    context.out << "Przekonwertowano dziennik " << shown << "; poprzednie dane zapisano w pliku "
                << QDir::toNativeSeparators(backup) << "\n";
    return 0;
}
