// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the program makes of outside input loads back the same after a save: a table
// filled from any ADIF bytes and marked verified with any text is written and read again,
// and every cell must come back exactly (the reader cuts what is too long, so a cell the
// program made too long would lose its tail or the cells after it).
#include "FuzzInput.h"
#include "ImportFixture.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"
#include "verification/MarkVerified.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ImportFixture fixture = loadImportFixture();
    // The first byte says how many of the following bytes are the verification mark.
    const size_t markLength = size == 0 ? 0 : std::min(size_t(data[0] % 16), size - 1);
    const std::string_view mark(reinterpret_cast<const char*>(data) + (size == 0 ? 0 : 1),
                                markLength);
    const size_t adifStart = size == 0 ? 0 : 1 + markLength;
    FuzzInput input(data + adifStart, size - adifStart);
    LogTable table = fixture.table;
    try {
        AdifReader reader(input.device());
        AdifRecord record;
        while (reader.next(record))
            (void)ImportAdifRecord(record, fixture.rows, table);
    } catch (const QuorvelError&) {
    }
    (void)MarkVerified(table, mark);

    const std::string written = formatLog(table);
    FuzzInput again(reinterpret_cast<const uint8_t*>(written.data()), written.size());
    std::string header;
    (void)readTextLine(again.device(), header);
    if (!isLogHeader(header) || readLogRows(again.device(), false) != table)
        std::abort();
    return 0;
}
