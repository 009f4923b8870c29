// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliImport.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifImportSummary.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QJsonArray>

// Runs an ADIF import on a log and turns its result into JSON or readable text. importIntoLog
// fills one AdifImportResult, and the two output functions only read it, so both report the same
// figures. A preview and a real import share ImportAdifFile; they differ in how the log is opened
// and in whether it is saved afterwards.
QJsonObject importResultJson(const AdifImportResult& result, bool dryRun) {
    QJsonObject confirmed;
    for (const ConfirmationSource source : kAllConfirmationSources)
        confirmed.insert(nameText(confirmationSourceName(source)),
                         result.confirmed[size_t(source)]);
    QJsonObject whatIf;
    // The option's value is the index here, so these names must keep the order of WhatIfOption, or
    // figures would appear under another option's key.
    constexpr std::array<const char*, 3> kWhatIfNames{"lotw", "eqsl", "call_lookup"};
    for (const WhatIfOption option : kAllWhatIfOptions) {
        const AdifWhatIf& figures = result.whatIf[size_t(option)];
        // Unknown figures become null, so they cannot be mistaken for a gain of zero.
        whatIf.insert(QLatin1String(kWhatIfNames[size_t(option)]),
                      figures.known ? QJsonValue(QJsonObject{{"cells", figures.cells},
                                                             {"points", figures.points}})
                                    : QJsonValue(QJsonValue::Null));
    }
    QJsonArray missing;
    // A field counts as missing only if the file had records; otherwise an empty file would be
    // reported as lacking both fields.
    if (result.records > 0 && !result.anyDxccField)
        missing.append(QStringLiteral("DXCC"));
    if (result.records > 0 && !result.anyZoneField)
        missing.append(QStringLiteral("CQZ"));
    return {{"records", result.records},
            {"filled_entities", result.filledEntities},
            {"filled_zones", result.filledZones},
            {"error_entries", result.errorEntries},
            {"confirmed", confirmed},
            {"not_confirmed", result.notConfirmed},
            {"other_band", result.otherBand},
            {"already_filled", result.alreadyFilled},
            {"from_call_lookup", result.fromCallLookup()},
            {"points_added", result.pointsAdded()},
            {"what_if", whatIf},
            {"missing_fields", missing},
            {"dry_run", dryRun}};
}

// The import changes the table in memory and the save comes last. The session is declared outside
// the try block, so it still exists, and with it the lock, while the error list's entries are
// taken back after a failed save.
AdifImportResult importIntoLog(CliContext& context, const QString& logFile, const QString& adifFile,
                               const AdifImportOptions& options, bool force) {
    AdifImportResult result;
    if (options.dryRun) {
        // A preview writes nothing, so it needs neither the lock nor a log it may write.
        LogTable log = readLogForCli(context, logFile);
        // The filled table is a local one and goes away on return; only the figures in the result
        // leave this branch.
        ImportAdifFile(log, adifFile, context.paths, result, {}, options);
        return result;
    }
    LogSession log = openLogForWriting(context, logFile, force);
    ImportAdifFile(log.table(), adifFile, context.paths, result, {}, options);
    // An import whose log cannot be saved leaves no entries behind: a retry would list
    // them again. An import that placed nothing leaves the log as it is.
    if (result.modified()) {
        try {
            saveWithBackup(context, log);
        } catch (const QuorvelError&) {
            takeBackErrorListEntries(context.paths.errorListPath(), result.errorListSizeBefore);
            // Passes on the save's own error, so the caller learns why the log was not written.
            throw;
        }
    }
    return result;
}

// Must get the same options the import ran with: dryRun alone picks the first line, so other
// options could announce a preview as a finished import.
void printImportSummary(CliContext& context, const AdifImportResult& result,
                        const AdifImportOptions& options, const SummaryReader& reader) {
    context.out << (options.dryRun ? QStringLiteral("Podgląd importu: nic nie zapisano.\n")
                                   : QStringLiteral("Dane zostały zaimportowane.\n"))
                << importSummaryText(result, options,
                                     QDir::toNativeSeparators(context.paths.errorListPath()),
                                     reader)
                << "\n";
}
