#pragma once

#include "core/LogTable.h"
#include "core/ProgramPaths.h"

#include <QString>
#include <functional>

struct AdifImportResult {
    long long records = 0;           // records read from the file
    long long filledEntities = 0;    // entity call cells filled
    long long filledZones = 0;       // zone call cells filled
    long long errorEntries = 0;      // entries written to the error list
    qint64 errorListSizeBefore = -1; // the list's size before the import; -1: it created it
    bool modified() const { return filledEntities + filledZones > 0; }
};

// Told how far the import has read: bytes so far and the file's size.
using AdifProgress = std::function<void(qint64 bytesRead, qint64 totalBytes)>;

// The file name itself is shown in the user's message, exactly as typed.
QString adifFileNotFoundText(const QString& fileName);

// Imports the confirmed contacts of an ADIF file into `table`, appending the records that
// cannot be placed to the program's error list. The keys of the entities come from the
// program's template. `result` is filled as the import goes, so that a caller catching
// a failure still knows what had changed. Failures (no file name, a missing template or ADIF
// file, a file holding no ADIF field at all, a read or write error) throw QuorvelError; the
// cells filled before a failure stay filled.
void ImportAdifFile(LogTable& table, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress = {});
