// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogTable.h"
#include "core/TextFile.h"

// No log, old or new, comes near this: every one of its lines would have to be as long as
// the reader keeps. Larger files are refused before anything is read or converted, and the
// reader, the conversion, the template check and the backup copy all apply this one bound.
inline constexpr qint64 kMaxLogFileSize = (LogTable::kRowCount + 1) * (kMaxLineLength + 2);
