// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifImportSummary.h"
#include "core/ProgramPaths.h"
#include "services/ConfirmationService.h"
#include "services/FetchRequest.h"

#include <QDate>
#include <QString>
#include <optional>

// Which day a fetch asks from.
enum class FetchSinceChoice {
    Remembered, // the day remembered from the last successful fetch (everything without one)
    Day,        // a day of the user's
    All,        // everything the service holds
};
std::optional<QDate> fetchSinceDay(const ProgramPaths& paths, ConfirmationService service,
                                   const QString& user, FetchSinceChoice choice, QDate day = {});

// The confirmation source a service's records say they are confirmed by.
ConfirmationSource confirmationSourceOf(ConfirmationService service);

// A complete download on its way into the log, the one flow the window and the command line
// share: fetch, then import with what the service's file needs, then, only once that import
// has written the log, remember the day to fetch from next time.
class FetchedImport {
public:
    FetchedImport(ConfirmationService service, QString user, FetchOutcome outcome);

    ConfirmationService service() const { return m_service; }
    const QString& user() const { return m_user; }
    const FetchOutcome& outcome() const { return m_outcome; }

    // The import's options for this file, for this import only: the user's choice with the
    // service's own confirmations counted and, for eQSL, whose records carry no DXCC or zone,
    // entity and zone from the call sign.
    AdifImportOptions importOptions(const AdifImportOptions& chosen) const;
    // The one line saying so.
    QString importNote() const;
    // How the summary advises on this file.
    SummaryReader summaryReader(bool window) const;

    // The import ran to its end and wrote the log: the day to fetch from next time moves on.
    // Returns that day (nothing when the service named none). Throws QuorvelError when the day
    // cannot be kept.
    std::optional<QDate> importSucceeded(const ProgramPaths& paths) const;

private:
    ConfirmationService m_service;
    QString m_user;
    FetchOutcome m_outcome;
};
