// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/printing/ChaseListPrinting.h"

#include "forms/printing/PrintAndPreview.h"
#include "printing/PrintMessages.h"
#include "printing/qt/QtPrintRenderer.h"

#include <QPrinter>

namespace {

// Sends the chase list to the printer or the preview, both through the same painting callback,
// whose outcome tells printWithDialog whether the page was refused.
PrintOutcome paintChaseList(QPrinter& target, const ChaseListPrintout& printout) {
    QtPrintRenderer renderer(target);
    return PrintChaseList(renderer, printout);
}

} // namespace

void printChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs,
                    const ProtectedFiles& protectedFiles) {
    printWithDialog(printer, dialogs, protectedFiles,
                    [&](QPrinter& target) { return paintChaseList(target, printout); });
}

void previewChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs) {
    // Tested before the preview opens, on the printer's present layout. Printing has no such test
    // because the dialog may still change the orientation.
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) {
        dialogs.showError(landscapeMessage());
        return;
    }
    previewPrintout(printer, dialogs,
                    [&](QPrinter& target) { return paintChaseList(target, printout); });
}
