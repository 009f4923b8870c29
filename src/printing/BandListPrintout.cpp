// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"

#include "bandlist/BandListCounters.h"
#include "core/Cp1250.h"

BandListPrintout bandListPrintoutFor(const LogTable& table, Band band, BandListKind list) {
    BandListPrintout printout;
    printout.lines = buildBandListLines(table, band, list);
    printout.list = list;
    printout.bandText = std::string(bandName(band));
    const BandListCounters counters = countBandListLines(printout.lines, list);
    printout.verifiedPanel = verifiedPanelText(counters, list);
    printout.toVerifyPanel = toVerifyPanelText(counters, list);
    return printout;
}

LandscapeRule landscapeRule(BandListLayout layout) {
    return layout == BandListLayout::Simplified ? LandscapeRule::Refuse
                                                : LandscapeRule::WarnAndPrint;
}

PrintOutcome PrintBandList(Printer& printer, const BandListPrintout& printout) {
    if (landscapeVerdict(printer, landscapeRule(printout.layout)) == LandscapeVerdict::Refuse)
        return PrintOutcome::RefusedLandscape;
    if (printout.layout == BandListLayout::Simplified)
        printSimplifiedList(printer, printout);
    else if (printout.kind == PrintKind::ToVerify)
        printListToVerify(printer, printout);
    else
        printNormalList(printer, printout);
    return PrintOutcome::Printed;
}

std::string printedListTitle(const BandListPrintout& printout) {
    if (printout.list == BandListKind::Zones)
        return "Zestawienie stref CQ za pasmo " + printout.bandText;
    return toCp1250(QStringLiteral("Zestawienie podmiotów DXCC za pasmo ")) + printout.bandText;
}
