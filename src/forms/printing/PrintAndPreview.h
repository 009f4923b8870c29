// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogSession.h"
#include "forms/desktop/UserDialogs.h"
#include "printing/PrintOutcome.h"

#include <functional>

class QPrinter;

// Draws a printout on the printer it is handed.
using PaintPrintout = std::function<PrintOutcome(QPrinter&)>;

// The print dialog, then the printout on the printer chosen there, then where it went. A page
// the printout refuses (landscape), a file chosen there that is the log or the template, or a
// failure is said in the error box.
void printWithDialog(QPrinter& printer, UserDialogs& dialogs, const ProtectedFiles& protectedFiles,
                     const PaintPrintout& paint);

// The print preview over `printer`. A failure is shown once, after the preview: a message box
// in the middle of its painting would come back with every page the preview redraws. A page
// the preview turned to landscape stays blank.
void previewPrintout(QPrinter& printer, UserDialogs& dialogs, const PaintPrintout& paint);
