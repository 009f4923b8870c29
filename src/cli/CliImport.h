// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "cli/CliContext.h"

#include <QJsonObject>

// The import of an ADIF file into LOG as `import` runs it: a preview (options.dryRun) reads the
// log without its lock and writes nothing; otherwise the log is locked, filled and saved with
// its backup, and the error list's new entries are taken back when the save fails.
AdifImportResult importIntoLog(CliContext& context, const QString& logFile, const QString& adifFile,
                               const AdifImportOptions& options, bool force);

// The import's JSON summary ("records", "filled_entities", … "dry_run").
QJsonObject importResultJson(const AdifImportResult& result, bool dryRun);

// The import's readable summary: its first line, then the figures.
void printImportSummary(CliContext& context, const AdifImportResult& result,
                        const AdifImportOptions& options, const SummaryReader& reader = {});
