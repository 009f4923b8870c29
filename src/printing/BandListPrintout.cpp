// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"

#include "core/Cp1250.h"

// The printout gets a line vector of its own, so it can outlive the band list, as
// bandListPrintoutFor() needs.
BandListPrintout bandListPrintoutOf(const BandList& bandList) {
    BandListPrintout printout;
    printout.lines = bandList.lines();
    printout.list = bandList.kind();
    printout.bandText = bandList.bandText();
    printout.verifiedPanel = bandList.counterPanelText(2);
    printout.toVerifyPanel = bandList.counterPanelText(3);
    return printout;
}

BandListPrintout bandListPrintoutFor(const LogTable& table, Band band, SlotKind list) {
    BandList bandList;
    bandList.open(table, band, list, {});
    return bandListPrintoutOf(bandList);
}

LandscapeRule landscapeRule(BandListLayout layout) {
    return layout == BandListLayout::Simplified ? LandscapeRule::Refuse
                                                : LandscapeRule::WarnAndPrint;
}

PrintOutcome PrintBandList(Printer& printer, const BandListPrintout& printout) {
    // The page is checked before a layout is chosen, because each layout begins the document
    // itself; a refusal thus leaves nothing begun.
    if (landscapeVerdict(printer, landscapeRule(printout.layout)) == LandscapeVerdict::Refuse)
        return PrintOutcome::RefusedLandscape;
    // The layout outranks the kind: a simplified list to verify goes to printSimplifiedList().
    // Complete and verified lists share printNormalList(), which tells them apart by the kind.
    if (printout.layout == BandListLayout::Simplified)
        printSimplifiedList(printer, printout);
    else if (printout.kind == PrintKind::ToVerify)
        printListToVerify(printer, printout);
    else
        printNormalList(printer, printout);
    return PrintOutcome::Printed;
}

std::string printedListTitle(const BandListPrintout& printout) {
    // This title is plain ASCII, which is the same in Windows-1250; the other has a Polish letter
    // and is converted. The band text is Windows-1250 already, so it is appended after the
    // conversion.
    if (printout.list == SlotKind::Zone)
        return "Zestawienie stref CQ za pasmo " + printout.bandText;
    return toCp1250(QStringLiteral("Zestawienie podmiotów DXCC za pasmo ")) + printout.bandText;
}
