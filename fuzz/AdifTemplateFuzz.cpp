// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged template still gives an entity key for every number, or the program's error.
#include "FuzzInput.h"
#include "adif/EntityKeys.h"
#include "core/QuorvelError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    try {
        (void)LoadEntityKeys(input.device());
    } catch (const QuorvelError&) {
    }
    return 0;
}
