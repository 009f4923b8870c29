// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

// Where a contact's confirmation comes from: the ADIF field that says it was received.
enum class ConfirmationSource { Qsl, Lotw, Eqsl };

inline constexpr std::array<ConfirmationSource, 3> kAllConfirmationSources{
    ConfirmationSource::Qsl, ConfirmationSource::Lotw, ConfirmationSource::Eqsl};

// "qsl", "lotw", "eqsl": the names on the command line, in the JSON summary and in the store.
std::string_view confirmationSourceName(ConfirmationSource source);
// "QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD"
std::string_view confirmationFieldName(ConfirmationSource source);

// What the import does beyond its plain form. The defaults are that plain form: a paper card
// (QSL_RCVD) confirms, entity and zone come only from the record, and everything is written.
struct AdifImportOptions {
    std::array<bool, 3> confirmedBy{true, false, false}; // by ConfirmationSource
    bool callLookup = false; // entity and zone from the call sign where the record lacks them
    QString ctyFile;         // the country file named by the user; empty: the usual places
    bool dryRun = false;     // count everything, write neither the log nor the error list

    bool counts(ConfirmationSource source) const { return confirmedBy[size_t(source)]; }
    void setCounts(ConfirmationSource source, bool on) { confirmedBy[size_t(source)] = on; }

    bool operator==(const AdifImportOptions&) const = default;
};

// A comma list of source names ("qsl,lotw"); nullopt when a name is unknown or none is given.
std::optional<std::array<bool, 3>> parseConfirmationList(const QString& list);
QString confirmationListText(const std::array<bool, 3>& confirmedBy);
