// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool writes UTF-8, to a terminal and into a redirected file alike. A Windows console
// shows bytes in its own code page, so there the console is switched to UTF-8 for the run, and
// lines end in LF on both systems; elsewhere nothing needs doing (cli/posix, cli/windows; the
// build picks one).
void useUtf8Console();
