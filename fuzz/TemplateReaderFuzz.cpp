// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged template must load as a new log without crashing.
#include "FuzzInput.h"
#include "core/LogFile.h"
#include "core/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::string header;
    (void)readTextLine(input.device(), header);
    const LogTable table = readLogRows(input.device(), true);
    (void)formatLog(table);
    return 0;
}
