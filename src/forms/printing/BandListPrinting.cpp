// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/printing/BandListPrinting.h"

#include "core/Cp1250.h"
#include "core/DateText.h"
#include "forms/printing/PrintAndPreview.h"
#include "forms/printing/PrintDocumentName.h"
#include "printing/BandListDocumentName.h"
#include "printing/BandListPrintout.h"
#include "printing/PrintMessages.h"
#include "printing/qt/QtPrintRenderer.h"

#include <QPrinter>

namespace {

// Prints the band list or shows it in the preview. A print command is first split into a layout
// and a kind, which go into the document name, the landscape rule and the printout. The printout
// is built once, before the dialog opens, and paintBandList then draws it on the QPrinter that the
// dialog or preview hands to a callback. The page's orientation is judged on that same QPrinter at
// painting time, because the user can still turn the page after the command was given.
struct LayoutAndKind {
    BandListLayout layout;
    PrintKind kind;
};

LayoutAndKind layoutAndKind(TForm10::PrintCommand command) {
    using Command = TForm10::PrintCommand;
    switch (command) {
    case Command::CompleteNormal:
        return {BandListLayout::Normal, PrintKind::Complete};
    case Command::VerifiedNormal:
        return {BandListLayout::Normal, PrintKind::Verified};
    case Command::ToVerifyNormal:
        return {BandListLayout::Normal, PrintKind::ToVerify};
    case Command::CompleteSimple:
        return {BandListLayout::Simplified, PrintKind::Complete};
    case Command::VerifiedSimple:
        return {BandListLayout::Simplified, PrintKind::Verified};
    case Command::ToVerifySimple:
        return {BandListLayout::Simplified, PrintKind::ToVerify};
    }
    // Reached only by a value outside the enumerators, which then prints as the complete normal
    // list.
    return {BandListLayout::Normal, PrintKind::Complete};
}

// The date is taken here and not while painting, so a preview that redraws its pages keeps one
// date throughout.
BandListPrintout printoutOf(const TForm10& form, const AppState& state, LayoutAndKind what) {
    BandListPrintout printout = bandListPrintoutOf(form.bandList());
    printout.stationCall = state.stationCall;
    printout.dateText = toCp1250(todayDateText());
    printout.layout = what.layout;
    printout.kind = what.kind;
    return printout;
}

// Hides the list behind "Proszę czekać ..." for as long as it lives, then shows it again
// with the line that was selected before.
class PleaseWait {
public:
    // The selection is read in the initializer list, before the list is hidden.
    explicit PleaseWait(TForm10& form) : m_form(form), m_selected(form.selectedIndex()) {
        m_form.showPleaseWait(true);
    }
    // Runs also when painting throws, so the list comes back after a failure. The selection is
    // restored while the list is still hidden.
    ~PleaseWait() {
        m_form.selectIndex(m_selected);
        m_form.showPleaseWait(false);
    }
    // A copy would restore the selection and show the list a second time, perhaps too early.
    PleaseWait(const PleaseWait&) = delete;
    PleaseWait& operator=(const PleaseWait&) = delete;

private:
    TForm10& m_form;
    int m_selected;
};

void nameDocument(TForm10& form, const AppState& state, LayoutAndKind what) {
    const BandList& list = form.bandList();
    namePrintout(form.printer(),
                 printDocumentName(state, bandListDocumentDetail(list.band(), list.kind(),
                                                                 what.kind, what.layout)));
}

// Warns about a landscape page; false when the layout cannot be printed on it.
bool acceptsOrientation(const Printer& renderer, LayoutAndKind what, UserDialogs& dialogs) {
    const LandscapeVerdict verdict = landscapeVerdict(renderer, landscapeRule(what.layout));
    // Both landscape verdicts bring the same message; only Refuse stops the preview from opening.
    if (verdict != LandscapeVerdict::Portrait)
        dialogs.showError(landscapeMessage());
    return verdict != LandscapeVerdict::Refuse;
}

PrintOutcome paintBandList(QPrinter& target, const BandListPrintout& printout, LandscapeRule rule) {
    QtPrintRenderer renderer(target);
    // Asked again here because the preview can turn the page while it is open. Returning before
    // anything is drawn leaves that page blank.
    if (landscapeVerdict(renderer, rule) == LandscapeVerdict::Refuse)
        return PrintOutcome::RefusedLandscape;
    PrintBandList(renderer, printout);
    return PrintOutcome::Printed;
}

} // namespace

void printBandList(TForm10& form, const AppState& state, UserDialogs& dialogs,
                   TForm10::PrintCommand command) {
    const LayoutAndKind what = layoutAndKind(command);
    nameDocument(form, state, what);
    const BandListPrintout printout = printoutOf(form, state, what);
    const LandscapeRule rule = landscapeRule(what.layout);
    printWithDialog(form.printer(), dialogs, {state.log.fileName(), state.templatePath()},
                    [&](QPrinter& target) {
        // The verdict is taken inside the callback, on the printer as the dialog left it.
        const LandscapeVerdict verdict = landscapeVerdict(QtPrintRenderer(target), rule);
        if (verdict == LandscapeVerdict::Refuse)
            return PrintOutcome::RefusedLandscape;
        // A layout that still fits a landscape page is printed on it after the warning.
        if (verdict == LandscapeVerdict::WarnAndPrint)
            dialogs.showError(landscapeMessage());
        // Created after the warning, so the list stays visible behind that message. It is
        // destroyed once the outcome is known, so the list is back before printWithDialog shows
        // its closing notice.
        const PleaseWait wait(form);
        return paintBandList(target, printout, rule);
    });
}

void previewBandList(TForm10& form, const AppState& state, UserDialogs& dialogs,
                     TForm10::PrintCommand command) {
    const LayoutAndKind what = layoutAndKind(command);
    nameDocument(form, state, what);
    if (!acceptsOrientation(QtPrintRenderer(form.printer()), what, dialogs))
        return;
    const BandListPrintout printout = printoutOf(form, state, what);
    // The callback refers to local variables, so it must not be kept beyond this call.
    previewPrintout(form.printer(), dialogs, [&](QPrinter& target) {
        return paintBandList(target, printout, landscapeRule(what.layout));
    });
}
