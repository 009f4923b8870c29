// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifRecordImport.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"

#include <QFile>
#include <QString>
#include <array>
#include <functional>

// What the options that are off would add, by the option's name.
enum class WhatIfOption { Lotw, Eqsl, CallLookup };
inline constexpr std::array<WhatIfOption, 3> kAllWhatIfOptions{
    WhatIfOption::Lotw, WhatIfOption::Eqsl, WhatIfOption::CallLookup};

struct AdifWhatIf {
    bool known = false; // false: the option is on already, or no country file for the lookup
    long long cells = 0;
    long long points = 0;
};

struct AdifImportResult {
    long long records = 0;                // records read from the file
    long long filledEntities = 0;         // entity call cells filled
    long long filledZones = 0;            // zone call cells filled
    long long errorEntries = 0;           // entries written (or, in a preview, to be written)
    std::array<long long, 3> confirmed{}; // records confirmed, by ConfirmationSource
    long long notConfirmed = 0;           // records no chosen source confirms
    long long otherBand = 0;              // confirmed records without a band or on another band
    long long alreadyFilled = 0;          // cells a confirmed contact found filled
    long long entitiesFromLookup = 0;     // of the cells filled, placed by the call-sign lookup
    long long zonesFromLookup = 0;
    bool anyDxccField = false;          // some record has a DXCC field
    bool anyZoneField = false;          // some record has a CQZ field
    std::array<AdifWhatIf, 3> whatIf{}; // by WhatIfOption
    qint64 errorListSizeBefore = -1;    // the list's size before the import; -1: it created it

    bool modified() const { return filledEntities + filledZones > 0; }
    long long pointsAdded() const {
        return filledEntities * kEntityPoints + filledZones * kZonePoints;
    }
    long long fromCallLookup() const { return entitiesFromLookup + zonesFromLookup; }
};

// Told how far the import has read: bytes so far and the file's size.
using AdifProgress = std::function<void(qint64 bytesRead, qint64 totalBytes)>;

// The file name itself is shown in the user's message, exactly as typed.
QString adifFileNotFoundText(const QString& fileName);

// Opens the named ADIF file for reading, block by block; a missing or unreadable file throws
// QuorvelError with the user's message.
void openAdifFile(QFile& file);

// Imports the confirmed contacts of an ADIF file into `table`, appending the records that
// cannot be placed to the program's error list. The keys of the entities come from the
// program's template. `result` is filled as the import goes, so that a caller catching
// a failure still knows what had changed. Failures (no file name, a missing template or ADIF
// file, a file holding no ADIF field at all, a read or write error, the call-sign lookup
// without a country file) throw QuorvelError; the cells filled before a failure stay filled.
// With `options.dryRun` the table and the error list stay untouched and `result` tells what
// the import would do.
void ImportAdifFile(LogTable& table, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress = {},
                    const AdifImportOptions& options = {});
