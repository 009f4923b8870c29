// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QStandardPaths>
#include <QString>

// Where an installed program keeps its own files, given the install's read-only data folder.
// Linux: the template and help are read from the install; the settings and the error list go
// to the XDG config and data homes. Windows: a program in Program Files cannot write beside
// itself, so all of its files live in the user's application data folder, seeded from the
// install at the first start (and the read-only ones refreshed when the install is newer).
// (core/posix, core/windows; the build picks one.)
ProgramPaths installedProgramPaths(const QString& installedDataDir);

// A folder of the user's own for the program (created here, so that the first write finds
// it; a failure shows up, with its reason, at that first write).
QString userProgramFolder(QStandardPaths::StandardLocation location);
