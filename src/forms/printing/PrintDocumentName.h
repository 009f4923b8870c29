// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;
class QPrinter;

// The name a printout carries: the print dialog proposes "<name>.pdf" for printing to a
// file, so each log (and each band list of it) gets its own PDF rather than one print.pdf
// that the next printout would overwrite. `detail` is appended after "_" when not empty.
QString printDocumentName(const AppState& state, const QString& detail = {});

// Gives the printer the printout's name before its print or preview dialog opens. The print
// dialog proposes "<name>.pdf" only while the printer has no file yet; once a printout went
// to a file, the dialog would offer that same file again for every other printout, so the
// file is renamed to this printout's name in the folder the user chose.
void namePrintout(QPrinter& printer, const QString& name);
