// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a log must give 440 rows whose labels are 32 characters, and writing
// them out and reading them back must be stable.
#include "FuzzInput.h"
#include "core/LogFile.h"
#include "core/PreviousVersionConversion.h"
#include "core/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::string header;
    (void)readTextLine(input.device(), header);
    (void)isPreviousVersionHeader(header);
    const LogTable table = readLogRows(input.device(), false);
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        if (table.row(row).label().size() != LogRow::kLabelWidth)
            std::abort();
    const std::string written = formatLog(table);
    FuzzInput again(reinterpret_cast<const uint8_t*>(written.data()), written.size());
    (void)readTextLine(again.device(), header);
    if (formatLog(readLogRows(again.device(), false)) != written)
        std::abort();
    return 0;
}
