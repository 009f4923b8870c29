// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"
#include "printing/PrintTexts.h"

#include "core/Cp1250.h"

namespace {

// Prints only the entries that have a call but no verification, breaking pages by a count of
// printed lines rather than of list entries. The header and opening dashes appear on the first
// page only, the closing dashes after the last entry, and a footer on each page.
constexpr int kLinesPerPage = 56;
constexpr int kX = 200;
constexpr int kTop = 280;
constexpr int kLineStep = 50;
// A blank and 70 dashes.
const std::string kDashLine = " " + std::string(70, '-');

bool isToVerify(const BandListLine& line) {
    return lineHasCall(line) && !lineHasVerification(line);
}

void printHeader(Printer& printer, const BandListPrintout& printout) {
    printer.setFont(kPrintFontLower, 11, false);
    // The zone list prints the same heading.
    printer.text(200, 125, toCp1250(QStringLiteral("Zestawienie podmiotów DXCC dla: ")));
    printer.setFont(kPrintFontLower, 16, true);
    printer.text(1200, 115, printedCall(printout.stationCall));
    printer.setFont(kPrintFont, 10, false);
    printer.text(1800, 125, kDateLabel + printout.dateText);
    printer.text(200, 180, "Stan zweryfikowowanych:   " + printout.verifiedPanel);
    printer.text(200, 220, "Stan do zweryfikowowania: " + printout.toVerifyPanel);
    // Stays selected for the dashes, entries and footers, none of which sets a font.
    printer.setFont(kPrintFont, 11, false);
}

void printFooterAt(Printer& printer, const BandListPrintout& printout, int page) {
    printer.text(600, 3250, printFooter(printout.stationCall, printout.dateText, page));
}

} // namespace

// The entries to verify one under the other, 56 a page, each page with its footer.
void printListToVerify(Printer& printer, const BandListPrintout& printout) {
    printer.begin();
    printHeader(printer, printout);
    printer.text(kX, kTop, kDashLine);
    int page = 1;
    int onPage = 0;
    for (const BandListLine& line : printout.lines) {
        if (!isToVerify(line))
            continue;
        // Checked before an entry is printed, so exactly 56 entries stay on one page and only a
        // 57th opens the next. The footer has to go out before newPage(), while page still holds
        // the old number.
        if (onPage == kLinesPerPage) {
            printFooterAt(printer, printout, page);
            printer.newPage();
            ++page;
            onPage = 0;
        }
        ++onPage;
        printer.text(kX, kLineStep * onPage + kTop, line);
    }
    // After a full page this falls at 50 * 57 + 280 = 3130, above the footer at 3250. With nothing
    // to verify it falls at 330, right below the opening dashes.
    printer.text(kX, kLineStep * (onPage + 1) + kTop, kDashLine);
    printFooterAt(printer, printout, page);
    printer.end();
}
