// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InstalledProgramPaths.h"

// Combines the install's data folder, used as given, with the user's configuration and data
// folders.
ProgramPaths installedProgramPaths(const QString& installedDataDir) {
    return {installedDataDir, userProgramFolder(QStandardPaths::GenericConfigLocation),
            userProgramFolder(QStandardPaths::GenericDataLocation)};
}
