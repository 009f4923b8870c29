// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/ConfirmationSources.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the import does beyond its plain form. The defaults are that plain form: a paper card
// (QSL_RCVD) confirms, entity and zone come only from the record, and everything is written.
struct AdifImportOptions {
    ConfirmationSources confirmedBy{ConfirmationSource::Qsl};
    bool callLookup = false; // entity and zone from the call sign where the record lacks them
    QString ctyFile;         // the country file named by the user; empty: the usual places
    bool dryRun = false;     // count everything, write neither the log nor the error list

    bool counts(ConfirmationSource source) const { return confirmedBy.has(source); }
    void setCounts(ConfirmationSource source, bool on) { confirmedBy.set(source, on); }

    bool operator==(const AdifImportOptions&) const = default;
};

// A comma list of source names ("qsl,lotw"); nullopt when a name is unknown or none is given.
std::optional<ConfirmationSources> parseConfirmationList(const QString& list);
QString confirmationListText(ConfirmationSources confirmedBy);
