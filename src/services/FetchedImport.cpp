// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/FetchedImport.h"

#include "services/FetchSinceStore.h"

// Takes a fetch from the choice of its first day to remembering the next one. fetchSinceDay
// settles the day before the download; FetchedImport then holds the outcome and supplies the
// options, note and summary reader for the import. importSucceeded comes last, once the log is
// written: called earlier, it would move the day past confirmations that never reached the log.
std::optional<QDate> fetchSinceDay(const ProgramPaths& paths, ConfirmationService service,
                                   const QString& user, FetchSinceChoice choice, QDate day) {
    switch (choice) {
    case FetchSinceChoice::Day:
        return day;
    case FetchSinceChoice::All:
        return std::nullopt;
    case FetchSinceChoice::Remembered:
        break;
    }
    return readFetchSince(paths, service, user);
}

ConfirmationSource confirmationSourceOf(ConfirmationService service) {
    return service == ConfirmationService::Lotw ? ConfirmationSource::Lotw
                                                : ConfirmationSource::Eqsl;
}

FetchedImport::FetchedImport(ConfirmationService service, QString user, FetchOutcome outcome)
    : m_service(service), m_user(std::move(user)), m_outcome(std::move(outcome)) {}

AdifImportOptions FetchedImport::importOptions(const AdifImportOptions& chosen) const {
    // The changes go into a copy, so the caller's own choice stays as it was for later imports.
    AdifImportOptions options = chosen;
    options.setCounts(confirmationSourceOf(m_service), true);
    if (m_service == ConfirmationService::Eqsl)
        options.callLookup = true;
    return options;
}

QString FetchedImport::importNote() const {
    if (m_service == ConfirmationService::Eqsl)
        return QStringLiteral("Pobrane z eQSL: ten import liczy potwierdzenia eQSL, a podmiot i "
                              "strefę ustala ze znaku (eQSL ich nie podaje).");
    return QStringLiteral("Pobrane z LoTW: ten import liczy potwierdzenia LoTW.");
}

SummaryReader FetchedImport::summaryReader(bool window) const {
    return {window, confirmationSourceOf(m_service)};
}

std::optional<QDate> FetchedImport::importSucceeded(const ProgramPaths& paths) const {
    // An outcome without a day leaves the stored one untouched, so it does not lead to fetching
    // everything again.
    if (m_outcome.nextSince)
        writeFetchSince(paths, m_service, m_user, *m_outcome.nextSince);
    return m_outcome.nextSince;
}
