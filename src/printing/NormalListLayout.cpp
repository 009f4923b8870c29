// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BandListPrintout.h"
#include "printing/PrintTexts.h"

#include <string_view>

namespace {

constexpr int kRowsPerColumn = 100;
constexpr int kLinesPerPage = 2 * kRowsPerColumn;
constexpr int kRowStep = 30;
constexpr int kTop = 280;
constexpr int kRightColumnX = 1180;

// Rows 90..99 of the right column show an empty frame where no line of the list falls.
constexpr int kFirstFrameRow = 90;
constexpr std::string_view kEmptyFrame =
    " |     |                        |               |          |";
constexpr std::string_view kDashLine =
    " -----------------------------------------------------------";
static_assert(kEmptyFrame.size() == band_list_line::kWidth);
static_assert(kDashLine.size() == band_list_line::kWidth);

int columnX(int column) {
    return 1130 * column + 50;
}

int rowY(int row) {
    return kRowStep * row + kTop;
}

// The verified list shows the call and the verification text of verified entries only.
BandListLine verifiedOnly(BandListLine line) {
    using namespace band_list_line;
    if (lineHasCall(line) && !lineHasVerification(line)) {
        line.replace(kCallPosition - 1, kCallWidth, kCallWidth, ' ');
        line.replace(kVerificationPosition - 1, kVerificationWidth, kVerificationWidth, ' ');
    }
    return line;
}

void printHeader(Printer& printer, const BandListPrintout& printout) {
    printer.setFont(kPrintFontLower, 12, false);
    printer.text(200, 125, printedListTitle(printout));
    printer.setFont(kPrintFont, 10, false);
    printer.text(200, 200, kDateLabel + printout.dateText);
    printer.text(700, 200, "Stan zweryfikowowanych: " + printout.verifiedPanel);
    if (printout.kind == PrintKind::Complete)
        printer.text(1500, 200, "Stan do zweryfikowowania: " + printout.toVerifyPanel);
    printer.setFont(kPrintFont, 6, false);
}

void printEmptyFrame(Printer& printer) {
    for (int row = kFirstFrameRow; row < kRowsPerColumn; ++row)
        printer.text(kRightColumnX, rowY(row), std::string(kEmptyFrame));
}

void closeColumn(Printer& printer, const BandListPrintout& printout, int page) {
    const std::string dashes(kDashLine);
    printer.text(50, 250, dashes);
    printer.text(50, 3280, dashes);
    printer.text(kRightColumnX, 250, dashes);
    printer.text(kRightColumnX, 3280, dashes);
    printer.text(kRightColumnX, 3310,
                 printFooter(printout.stationCall, printout.dateText, page) + "/2");
}

} // namespace

// Two pages of two columns of 100 lines; a column that the list fills to its end gets the
// dash lines and the footer, a column in progress when the list ends gets neither.
void printNormalList(Printer& printer, const BandListPrintout& printout) {
    const bool entities = printout.list == SlotKind::Entity;
    printer.begin();
    printHeader(printer, printout);
    if (entities)
        printEmptyFrame(printer);
    const int count = int(printout.lines.size());
    for (int index = 0; index < count; ++index) {
        const int page = index / kLinesPerPage + 1;
        const int column = index % kLinesPerPage / kRowsPerColumn;
        const int row = index % kRowsPerColumn;
        const BandListLine& line = printout.lines[size_t(index)];
        printer.text(columnX(column), rowY(row),
                     printout.kind == PrintKind::Verified ? verifiedOnly(line) : line);
        if (row == kRowsPerColumn - 1)
            closeColumn(printer, printout, page);
        const bool last = index == count - 1;
        if (!last && (index + 1) % kLinesPerPage == 0) {
            printer.newPage();
            if (entities)
                printEmptyFrame(printer);
        }
    }
    printer.end();
}
