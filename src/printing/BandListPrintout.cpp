#include "printing/BandListPrintout.h"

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

std::string bandListTitle(const BandListPrintout& printout) {
    if (printout.list == BandListKind::Zones)
        return "Zestawienie stref CQ za pasmo " + printout.bandText;
    return "Zestawienie podmiot\xF3w DXCC za pasmo " + printout.bandText;
}
