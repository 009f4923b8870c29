// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConsoleText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

void useUtf8Console() {
    // Without a console (output redirected to a file) the bytes go out as they are.
    ::SetConsoleOutputCP(CP_UTF8);
    // Lines end in LF as on Linux: JSON Lines and scripts read the same bytes on both systems
    // (the C library would otherwise write CR LF to a redirected stream).
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
