// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;

// The name a printout carries: the print dialog proposes "<name>.pdf" for printing to a
// file, so each log (and each band list of it) gets its own PDF rather than one print.pdf
// that the next printout would overwrite. `detail` is appended after "_" when not empty.
QString printDocumentName(const AppState& state, const QString& detail = {});
