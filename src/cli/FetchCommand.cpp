// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliAdifOptions.h"
#include "cli/CliArguments.h"
#include "cli/CliImport.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "cli/CliPassword.h"
#include "core/QuorvelError.h"
#include "core/RecordCount.h"
#include "core/TextFile.h"
#include "services/ConfirmationDownload.h"
#include "services/DownloadFiles.h"
#include "services/FetchedImport.h"

#include <QDateTime>
#include <QDir>

namespace {

// Downloads confirmations from a service and imports them into a log. The arguments become a
// FetchRequest, checked as far as possible before the password is read and the network used. The
// download yields a FetchedImport, which adjusts the import options, and importIntoLog then merges
// the file. Only after a real import is the success recorded, as that moves the day from which the
// next fetch starts. The import result and the download's outcome together make the final JSON or
// text.
ConfirmationService serviceArgument(const QString& name) {
    const auto service = serviceFromName(name);
    // throwBadChoice has to throw, since the next statement reads the optional unconditionally.
    if (!service)
        throwBadChoice("lotw|eqsl", {QStringLiteral("lotw"), QStringLiteral("eqsl")});
    return *service;
}

// --since, --all, or the day remembered from the last successful fetch (everything without one).
std::optional<QDate> sinceDay(const QCommandLineParser& parser, const CliContext& context,
                              ConfirmationService service, const QString& user) {
    const bool all = optionSet(parser, "all");
    if (optionSet(parser, "since")) {
        if (all)
            throw CliUsageError(QStringLiteral("Opcje --since i --all wykluczają się."));
        // A day that does not exist, such as 2023-02-30, gives an invalid QDate and is refused
        // below.
        const QDate day = QDate::fromString(parser.value(QStringLiteral("since")), Qt::ISODate);
        if (!day.isValid())
            throw CliUsageError(QStringLiteral("Opcja --since przyjmuje datę RRRR-MM-DD."));
        return day;
    }
    return fetchSinceDay(context.paths, service, user,
                         all ? FetchSinceChoice::All : FetchSinceChoice::Remembered);
}

// An absent day is written as null, so the key stays in the JSON.
QJsonValue dayJson(const std::optional<QDate>& day) {
    return day ? QJsonValue(day->toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

} // namespace

int runFetchCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "fetch", arguments);
    const ConfirmationService service = serviceArgument(parser.positionalArguments().at(0));
    const QString logFile = parser.positionalArguments().at(1);
    const QString user = parser.value(QStringLiteral("user")).trimmed();
    if (user.isEmpty())
        throw CliUsageError(QStringLiteral("Polecenie fetch wymaga opcji --user NAME."));
    AdifImportOptions options = adifOptionsFrom(parser);
    options.dryRun = optionSet(parser, "dry-run");
    // Refused before anything is downloaded: the copy would replace the log or the template.
    if (optionSet(parser, "save-adif"))
        refuseOutputOverLog(context, logFile, parser.value(QStringLiteral("save-adif")));

    FetchRequest request;
    request.service = service;
    request.user = user;
    request.since = sinceDay(parser, context, service, user);
    if (optionSet(parser, "service-url")) {
        // StrictMode reports malformed text as invalid instead of repairing it.
        request.serviceUrl = QUrl(parser.value(QStringLiteral("service-url")), QUrl::StrictMode);
        // Plain http is refused because the request carries a password.
        if (!request.serviceUrl.isValid() || request.serviceUrl.scheme() != QLatin1String("https"))
            throw CliUsageError(QStringLiteral("Opcja --service-url przyjmuje adres https://."));
    }
    request.caFile = optionValue(parser, "ca-file", {});
    request.targetFile =
        downloadFileName(context.paths, service, user, QDateTime::currentDateTime());
    // Read last, after the option checks, so a usage error shows up before the command waits on
    // standard input.
    request.password = cliPassword(parser, service, user);
    // Copied out because the request is moved into runDownload on the next line, while the day is
    // still needed for the JSON.
    const std::optional<QDate> since = request.since;
    const FetchedImport fetched(service, user, runDownload(std::move(request)));
    const FetchOutcome& outcome = fetched.outcome();

    // Stays at its defaults when there was nothing to fetch; the JSON summary is still built from
    // it.
    AdifImportResult result;
    // With no entries nothing is copied or imported, and importSucceeded is not called.
    if (!outcome.noEntries) {
        // The copy is made before the import, so it remains even if the import then throws. A dry
        // run writes it too.
        if (optionSet(parser, "save-adif"))
            copyFileAtomically(outcome.file, parser.value(QStringLiteral("save-adif")));
        // Starts from the user's options, including dryRun, and lets the fetch adapt them to its
        // service.
        options = fetched.importOptions(options);
        result = importIntoLog(context, logFile, outcome.file, options, optionSet(parser, "force"));
        // The next fetch starts from the new day only once this one is in the log.
        if (!options.dryRun)
            (void)fetched.importSucceeded(context.paths);
    }
    if (optionSet(parser, "json")) {
        QJsonObject summary = importResultJson(result, options.dryRun);
        // Extends the summary that `import` prints with one nested object; "file" is null when
        // there were no entries.
        summary.insert(QStringLiteral("fetch"),
                       QJsonObject{{"service", serviceName(service)},
                                   {"user", user},
                                   {"since", dayJson(since)},
                                   {"next_since", dayJson(outcome.nextSince)},
                                   {"records", outcome.records},
                                   {"file", outcome.noEntries ? QJsonValue(QJsonValue::Null)
                                                              : QJsonValue(outcome.file)}});
        writeJson(context.out, summary);
        return 0;
    }
    // Tested after the JSON branch, so this sentence appears in text output only.
    if (outcome.noEntries) {
        context.out << QStringLiteral("%1 nie ma nowych potwierdzeń dla %2.\n")
                           .arg(serviceLabel(service), user);
        return 0;
    }
    context.out << QStringLiteral("Pobrano %1 z %2 do pliku %3.\n")
                       .arg(recordCountText(outcome.records), serviceLabel(service),
                            QDir::toNativeSeparators(outcome.file))
                << fetched.importNote() << '\n';
    printImportSummary(context, result, options, fetched.summaryReader(false));
    return 0;
}
