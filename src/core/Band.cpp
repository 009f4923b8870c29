// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Band.h"

#include "core/FixedText.h"

// Case is ignored: "20M" is lowered to "20m" and gives 3.
Band bandFromName(std::string_view name) {
    const std::string lower = toLowerAscii(name);
    for (const Band band : kAllBands)
        if (lower == bandName(band))
            return band;
    // Outside 1 to 5, so isValidBand rejects it.
    return 0;
}
