// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogSession.h"
#include "forms/desktop/UserDialogs.h"
#include "printing/ChaseListPrintout.h"

class QPrinter;

// The chase list window's printouts: the print dialog, the portrait page it needs, and the
// closing message; or the same pages in the print preview.
void printChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs,
                    const ProtectedFiles& protectedFiles);
void previewChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs);
