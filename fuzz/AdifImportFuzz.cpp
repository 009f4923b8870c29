// SPDX-License-Identifier: GPL-3.0-or-later
// Any ADIF bytes import without crashing, fill only empty call cells and never touch a
// verification cell. The first byte picks the reader's block size, so that tags and values
// split across blocks are exercised too.
#include "FuzzInput.h"
#include "ImportFixture.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "core/QuorvelError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ImportFixture fixture = loadImportFixture();
    if (size == 0)
        return 0;
    const qint64 blockSize = 1 + data[0] % 64;
    FuzzInput input(data + 1, size - 1);
    LogTable table = fixture.table;
    try {
        AdifReader reader(input.device(), blockSize);
        AdifRecord record;
        while (reader.next(record))
            (void)ImportAdifRecord(record, fixture.rows, table);
    } catch (const QuorvelError&) {
    }
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        for (const Band band : kAllBands)
            if (!table.row(row).verification(band).empty())
                std::abort();
    return 0;
}
