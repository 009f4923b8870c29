// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifPass.h"
#include "adif/AdifRecordImport.h"
#include "adif/AdifWhatIf.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"

#include <QString>
#include <array>

struct AdifImportResult {
    long long records = 0;                // records read from the file
    long long filledEntities = 0;         // entity call cells filled
    long long filledZones = 0;            // zone call cells filled
    long long errorEntries = 0;           // entries written (or, in a preview, to be written)
    std::array<long long, 3> confirmed{}; // records confirmed, by ConfirmationSource
    long long notConfirmed = 0;           // records that count under no chosen source
    long long otherBand = 0;              // confirmed records without a band or on another band
    long long alreadyFilled = 0;          // cells a confirmed contact found filled
    long long entitiesFromLookup = 0;     // of the cells filled, placed by the call-sign lookup
    long long zonesFromLookup = 0;
    // Entity and zone error entries of records that lacked the DXCC or CQZ field.
    long long errorsForMissingFields = 0;
    bool anyDxccField = false;          // some record has a DXCC field
    bool anyZoneField = false;          // some record has a CQZ field
    bool callLookup = false;            // the call-sign lookup was on
    bool lotwReport = false;            // a LoTW report: its QSL_RCVD was LoTW's
    std::array<AdifWhatIf, 3> whatIf{}; // by WhatIfOption
    qint64 errorListSizeBefore = -1;    // the list's size before the import; -1: it created it

    bool modified() const { return filledEntities + filledZones > 0; }
    long long pointsAdded() const {
        return filledEntities * pointsFor(SlotKind::Entity) +
               filledZones * pointsFor(SlotKind::Zone);
    }
    long long fromCallLookup() const { return entitiesFromLookup + zonesFromLookup; }
};

// Imports the confirmed contacts of an ADIF file into `table`, appending the records that
// cannot be placed to the program's error list. The keys of the entities come from the
// program's template. `result` is filled as the import goes, so that a caller catching
// a failure still knows what had changed. Failures (no file name, a missing template or ADIF
// file, no confirmation source chosen, a file holding no ADIF field at all, a read or write
// error, the call-sign lookup without a country file) throw QuorvelError; the cells filled
// before a failure stay filled. In a LoTW report QSL_RCVD is LoTW's confirmation: it counts
// under the LoTW source, and under the paper card as well.
// With `options.dryRun` the table and the error list stay untouched and `result` tells what
// the import would do.
void ImportAdifFile(LogTable& table, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress = {},
                    const AdifImportOptions& options = {});
