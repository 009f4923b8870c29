// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConsoleText.h"

void useUtf8Console() {
    // Terminals take UTF-8 as the locale says; the tool's output is UTF-8 already.
}
