// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/printing/PrintAndPreview.h"

#include "core/QuorvelError.h"
#include "forms/printing/PrintDoneMessage.h"
#include "printing/PrintMessages.h"

#include <QCoreApplication>
#include <QPrinter>

// Wraps the painting callback in the print dialog or the preview, and turns a QuorvelError into an
// error box so that callers need not catch it.
void printWithDialog(QPrinter& printer, UserDialogs& dialogs, const ProtectedFiles& protectedFiles,
                     const PaintPrintout& paint) {
    if (!dialogs.choosePrinter(printer))
        return;
    try {
        // This comes before painting, so an error thrown for a protected file skips both the
        // printout and the closing notice.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            protectedFiles.refuseAsOutput(printer.outputFileName());
        if (paint(printer) == PrintOutcome::RefusedLandscape) {
            dialogs.showError(landscapeMessage());
            return;
        }
    } catch (const QuorvelError& error) {
        dialogs.showError(error.userText());
        return;
    }
    // The print dialog's area is drawn again before the notice covers the window.
    QCoreApplication::processEvents();
    dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Komunikat"),
                        printDoneMessage(printer));
}

void previewPrintout(QPrinter& printer, UserDialogs& dialogs, const PaintPrintout& paint) {
    QString failure;
    dialogs.previewPrint(printer, [&](QPrinter& target) {
        try {
            (void)paint(target);
        } catch (const QuorvelError& error) {
            // Repainting overwrites the earlier text, so however many pages fail, one message
            // remains: the last.
            failure = error.userText();
        }
    });
    if (!failure.isEmpty())
        dialogs.showError(failure);
}
