// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file either reads or is refused with the program's error, never worse.
#include "FuzzInput.h"
#include "core/QuorvelError.h"
#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    try {
        const Settings settings = parseSettings(input.device(), QStringLiteral("quorvel.ini"));
        (void)formatSettings(settings);
    } catch (const QuorvelError&) {
    }
    return 0;
}
