// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "core/ProgramPaths.h"

#include <QString>

// The import window remembers which confirmations count, whether the call-sign lookup is on and
// which country file it uses (empty: the usual places) in a small key file of its own,
// "quorvel-import.ini", beside the settings file: the settings file's nine lines are identified by
// position and written only at the end of a run with a named log, while this choice is kept as soon
// as an import is run.
inline constexpr const char* kImportChoiceFileName = "quorvel-import.ini";

QString importChoicePath(const ProgramPaths& paths);

// The choice last kept, or the plain import's when there is none (or it cannot be read).
AdifImportOptions readImportChoice(const ProgramPaths& paths);
// False when the file could not be written; the import itself is not affected.
[[nodiscard]] bool writeImportChoice(const ProgramPaths& paths, const AdifImportOptions& options);

// The country file the user named for the call-sign lookup (empty: the usual places). The
// desktop has one such choice, made in the import window: the live spots use it too.
QString chosenCountryFile(const ProgramPaths& paths);
