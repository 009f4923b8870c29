// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImport.h"

#include <QString>
#include <optional>

// "karta QSL", "LoTW", "eQSL": a source as the user reads it.
QString confirmationSourceLabel(ConfirmationSource source);

// Who reads a summary and what the file is, for the advice the summary gives: a window names
// its own controls, never a command-line option; a file fetched from a service is advised only
// what applies to that service.
struct SummaryReader {
    bool window = false;
    std::optional<ConfirmationSource> fetchedFrom;
};

// The lines that tell what an import did (or, in a preview, would do): records, confirmations
// by source, what was passed over, the cells and points placed, and then what each option
// that is off would add. `errorListName` is how the error list is named to the user.
QString importSummaryText(const AdifImportResult& result, const AdifImportOptions& options,
                          const QString& errorListName, const SummaryReader& reader = {});

// One line when no record of the file has a DXCC or a CQZ field at all, with only the advice
// that would change the result (none to turn on the call-sign lookup when it was on); empty
// otherwise.
QString missingFieldsText(const AdifImportResult& result, const SummaryReader& reader = {});
