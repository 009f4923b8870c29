// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConsoleText.h"

#include <windows.h>

void useUtf8Console() {
    // Without a console (output redirected to a file) the bytes go out as they are.
    ::SetConsoleOutputCP(CP_UTF8);
}
