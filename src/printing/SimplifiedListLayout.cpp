// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"
#include "printing/PrintTexts.h"

#include "core/FixedText.h"

#include <algorithm>
#include <string_view>

namespace {

// Prints a band list on a single page: header, then frame, then one 36-character line per entry,
// filling each column downwards before the next. The order matters, because the header leaves the
// small font selected for everything after it, and list lines are drawn over the empty frame rows
// already on the page.
constexpr int kColumns = 4;
constexpr int kRowsPerColumn = 100;
constexpr int kRowStep = 25;
constexpr int kTop = 350;
constexpr std::string_view kDashLine = "------------------------------------";
// Rows 79..99 of the fourth column show an empty frame where no line falls.
constexpr std::string_view kEmptyFrame = "| |     |                        | |";
// Row 79 lies at 25 * 79 + 350 = 2325, where printFrame starts, and row 99 at 2825, just above the
// closing dashes at 2850.
constexpr int kEmptyFrameRows = 21;
static_assert(kDashLine.size() == 36);
static_assert(kEmptyFrame.size() == 36);

int columnX(int column) {
    return 550 * column + 100;
}

// Complete marks every line with a call, and Verified those with a verification. ToVerify needs a
// call without one, so a line with neither stays unmarked.
bool isMarked(const BandListLine& line, PrintKind kind) {
    switch (kind) {
    case PrintKind::Complete:
        return lineHasCall(line);
    case PrintKind::Verified:
        return lineHasVerification(line);
    case PrintKind::ToVerify:
        return lineHasCall(line) && !lineHasVerification(line);
    }
    return false;
}

// "|", the label and the separator after it (positions 1..33), the mark, "|".
std::string simplifiedLine(const BandListLine& line, PrintKind kind) {
    return "|" + padCut(band_list_line::field(line, 1, 33), 33) +
           (isMarked(line, kind) ? "x" : " ") + "|";
}

void printHeader(Printer& printer, const BandListPrintout& printout) {
    printer.setFont(kPrintFontLower, 10, false);
    printer.text(200, 125, printedListTitle(printout));
    printer.setFont(kPrintFont, 10, false);
    printer.text(200, 200, kDateLabel + printout.dateText);
    // Each single-purpose list leaves out the other state; a Complete list passes both tests and
    // shows the two side by side.
    if (printout.kind != PrintKind::ToVerify)
        printer.text(700, 200, "Stan zweryfikowowanych: " + printout.verifiedPanel);
    if (printout.kind != PrintKind::Verified)
        printer.text(1500, 200, "Stan do zweryfikowowania: " + printout.toVerifyPanel);
    printer.setFont(kPrintFont, 6, false);
}

void printFrame(Printer& printer, SlotKind list) {
    const std::string dashes(kDashLine);
    // Zones need only the first column: the dashes at 1350 leave room for 40 rows, at 350 to 1325.
    if (list == SlotKind::Zone) {
        printer.text(100, 325, dashes);
        printer.text(100, 1350, dashes);
        return;
    }
    for (int column = 0; column < kColumns; ++column) {
        printer.text(columnX(column), 325, dashes);
        printer.text(columnX(column), 2850, dashes);
    }
    for (int row = 0; row < kEmptyFrameRows; ++row)
        printer.text(1750, kRowStep * row + 2325, std::string(kEmptyFrame));
}

} // namespace

// Every label with one mark column, four columns of 100 on one page.
void printSimplifiedList(Printer& printer, const BandListPrintout& printout) {
    printer.begin();
    printHeader(printer, printout);
    printFrame(printer, printout.list);
    // Lines beyond the 400 places on the page are not printed.
    const size_t count = std::min(printout.lines.size(), size_t(kColumns * kRowsPerColumn));
    for (size_t index = 0; index < count; ++index) {
        // Index 250 gives column 2, row 50, and so the position (1200, 1600).
        const int column = int(index) / kRowsPerColumn;
        const int row = int(index) % kRowsPerColumn;
        printer.text(columnX(column), kRowStep * row + kTop,
                     simplifiedLine(printout.lines[index], printout.kind));
    }
    printer.end();
}
