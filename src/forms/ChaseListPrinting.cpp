// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChaseListPrinting.h"

#include "core/QuorvelError.h"
#include "forms/PrintDoneMessage.h"
#include "printing/PrintMessages.h"
#include "printing/qt/QtPrintRenderer.h"

#include <QPrinter>

namespace {

void showError(UserDialogs& dialogs, const QString& text) {
    dialogs.showError(text);
}

} // namespace

void printChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs) {
    // Giving up the printer choice ends the job without any message.
    if (!dialogs.choosePrinter(printer))
        return;
    try {
        // The renderer lives only inside the try block, so it is gone before the closing message
        // appears. That message is reached only when the list was neither refused nor stopped by a
        // QuorvelError.
        QtPrintRenderer renderer(printer);
        if (PrintChaseList(renderer, printout) == PrintOutcome::RefusedLandscape) {
            showError(dialogs, landscapeMessage());
            return;
        }
    } catch (const QuorvelError& error) {
        showError(dialogs, error.userText());
        return;
    }
    dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Komunikat"),
                        printDoneMessage(printer));
}

void previewChaseList(QPrinter& printer, const ChaseListPrintout& printout, UserDialogs& dialogs) {
    // Asked before the preview opens, because the painting callback below ignores a refusal for
    // landscape.
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) {
        showError(dialogs, landscapeMessage());
        return;
    }
    // Shown once after the preview: a box inside its painting would return with each redraw.
    QString failure;
    // The callback can run again for each redraw. An error must not leave it as an exception, so
    // its text is kept in `failure`; of several errors the last one is shown.
    dialogs.previewPrint(printer, [&](QPrinter& target) {
        try {
            QtPrintRenderer renderer(target);
            // A page the preview turned to landscape stays blank.
            (void)PrintChaseList(renderer, printout);
        } catch (const QuorvelError& error) {
            failure = error.userText();
        }
    });
    if (!failure.isEmpty())
        showError(dialogs, failure);
}
