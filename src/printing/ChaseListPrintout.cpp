// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ChaseListPrintout.h"

#include "chase/ChaseTexts.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "printing/PrintTexts.h"

#include <algorithm>

namespace {

constexpr int kLeft = 100;
constexpr int kTableTop = 440; // the column heading of each page
constexpr int kRowStep = 34;
constexpr int kRowsPerPage = 80; // kTableTop + 2 heading rows + 80 rows ends above the footer
constexpr int kFooterY = 3310;
constexpr int kTableFontSize = 8;

// Column widths of the slot line, in characters.
constexpr size_t kBandWidth = 6;
constexpr size_t kKindWidth = 9;
constexpr size_t kLabelWidth = 32;
// Three digits, right-aligned, and the space after them.
constexpr size_t kPointsWidth = 4;
constexpr size_t kStateWidth = 25;
constexpr size_t kContactIndent = 6;
constexpr size_t kCallWidth = 14;
constexpr size_t kDateWidth = 11;
constexpr size_t kTimeWidth = 6;
constexpr size_t kModeWidth = 9;

// Row 0 is the first under the two heading lines.
int rowY(int row) {
    // Row 0 lies at 508 and row 79, the last of a page, at 440 + 81 * 34 = 3194. A change to the
    // step or the rows per page must keep that row clear of kFooterY.
    return kTableTop + (row + 2) * kRowStep;
}

std::string cp1250(const QString& text) {
    return toCp1250(text);
}

// Uses the same widths as slotLine(), so a change to one must be made in the other. Texts are
// converted before padding, because a Windows-1250 character takes one byte and the width then
// counts characters.
std::string columnHeading() {
    return padCut("Pasmo", kBandWidth) + padCut("Rodzaj", kKindWidth) +
           padCut(cp1250(QStringLiteral("Podmiot / strefa")), kLabelWidth) +
           rightAlign("Pkt", kPointsWidth - 1) + " " + padCut("Stan", kStateWidth) +
           cp1250(QStringLiteral("W dzienniku"));
}

// The counterpart of contactLine(), with the same indent and widths.
std::string contactHeading() {
    return std::string(kContactIndent, ' ') +
           padCut(cp1250(QStringLiteral("Łączność")), kCallWidth) + padCut("Data", kDateWidth) +
           padCut("Czas", kTimeWidth) + padCut("Emisja", kModeWidth) + "Potwierdzenia";
}

// The columns start at characters 0, 6, 15, 47, 51 and 76. The label gets one character less than
// its column, then a space, so that a long label cannot run into the points. The label and call
// are added unconverted and must already be Windows-1250. Trimming drops the padding left when
// there is no current call.
std::string slotLine(const ChaseSlot& slot) {
    return trimRight(padCut(bandName(slot.band), kBandWidth) +
                     padCut(cp1250(chaseSlotKindTitle(slot.kind)), kKindWidth) +
                     padCut(slot.label, kLabelWidth - 1) + " " +
                     rightAlign(std::to_string(slot.points), kPointsWidth - 1) + " " +
                     padCut(cp1250(chaseStateTitle(slot.state)), kStateWidth) + slot.currentCall);
}

// After the indent the columns start at characters 6, 20, 31, 37 and 46. The call and the mode
// each give up one character for a space that keeps a long value off the next column.
std::string contactLine(const ChaseContact& contact) {
    return std::string(kContactIndent, ' ') + padCut(contact.call, kCallWidth - 1) + " " +
           padCut(cp1250(chaseContactDate(contact)), kDateWidth) +
           padCut(cp1250(chaseContactTime(contact)), kTimeWidth) +
           padCut(contact.mode, kModeWidth - 1) + " " + cp1250(chaseConfirmationText(contact));
}

std::string pointsLine(const ChaseListPrintout& printout) {
    std::string line;
    // The enumerator's number is the index into the three totals, so the states have to be
    // numbered 0 to 2. The order on paper is that of kAllChaseStates.
    for (const ChaseState state : kAllChaseStates) {
        if (!line.empty())
            line += "   ";
        line += cp1250(chaseStateTitle(state) + QStringLiteral(": ") +
                       chasePointsText(printout.points[size_t(state)]));
    }
    return line;
}

// Printed on the first page only. Its lowest line is at 320, above kTableTop; later pages start
// their table at the same height and leave this space blank.
void printHeading(Printer& printer, const ChaseListPrintout& printout) {
    printer.setFont(kPrintFont, 12, false);
    printer.text(200, 125, cp1250(QStringLiteral("Quorvel - gdzie czekają punkty")));
    printer.setFont(kPrintFont, 16, true);
    printer.text(1400, 120, printedCall(printout.stationCall));
    printer.setFont(kPrintFont, 10, false);
    printer.text(200, 200, kDateLabel + printout.dateText);
    printer.text(700, 200, "Plik ADIF: " + printout.adifFile);
    printer.text(200, 260, cp1250(QStringLiteral("Pokazane: ")) + printout.filterText);
    printer.text(200, 320, pointsLine(printout));
}

void printTableHeading(Printer& printer) {
    printer.setFont(kPrintFont, kTableFontSize, true);
    printer.text(kLeft, kTableTop, columnHeading());
    printer.setFont(kPrintFont, kTableFontSize, false);
    printer.text(kLeft, kTableTop + kRowStep, contactHeading());
}

// Sets the font itself, since the last row above may have left it bold.
void printFooter(Printer& printer, const ChaseListPrintout& printout, int page, int pages) {
    printer.setFont(kPrintFont, kTableFontSize, false);
    printer.text(kLeft, kFooterY,
                 cp1250(QStringLiteral("Gdzie czekają punkty: ")) +
                     printedCall(printout.stationCall) + "   " + printout.dateText + "   Strona " +
                     std::to_string(page) + " z " + std::to_string(pages));
}

// A slot's own line is bold, its contacts below it are not.
struct PrintLine {
    std::string text;
    bool bold = false;
};

// Flattens the slots into rows before paging, so that the number of pages is known when the first
// footer is printed. Pages are then cut by row count alone, and a slot's contacts may continue on
// the next page.
std::vector<PrintLine> allLines(const ChaseListPrintout& printout) {
    std::vector<PrintLine> lines;
    for (const ChaseSlot& slot : printout.slotList) {
        const std::vector<std::string> ofSlot = chaseSlotPrintLines(slot);
        for (size_t index = 0; index < ofSlot.size(); ++index)
            lines.push_back({ofSlot[index], index == 0});
    }
    return lines;
}

} // namespace

std::vector<std::string> chaseSlotPrintLines(const ChaseSlot& slot) {
    std::vector<std::string> lines{slotLine(slot)};
    const int listed = int(slot.contacts.size());
    const int printed = std::min(listed, kPrintedContactsPerSlot);
    for (int index = 0; index < printed; ++index)
        lines.push_back(contactLine(slot.contacts[size_t(index)]));
    // The list itself may hold only the first of a busy slot's contacts: count them all.
    const long long rest = std::max<long long>(slot.contactCount, listed) - printed;
    if (rest > 0)
        lines.push_back(std::string(kContactIndent, ' ') +
                        cp1250(QStringLiteral("… i jeszcze %1").arg(rest)));
    return lines;
}

PrintOutcome PrintChaseList(Printer& printer, const ChaseListPrintout& printout) {
    // Checked before begin(), so a refused page leaves no document started.
    if (landscapeVerdict(printer, LandscapeRule::Refuse) == LandscapeVerdict::Refuse)
        return PrintOutcome::RefusedLandscape;
    const std::vector<PrintLine> lines = allLines(printout);
    const int count = int(lines.size());
    // Rounds up: 80 lines fit on one page, 81 need two. The minimum of one gives an empty list a
    // page for its heading and message.
    const int pages = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
    printer.begin();
    printHeading(printer, printout);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.newPage();
        printTableHeading(printer);
        bool bold = false; // as the table heading leaves the font
        // The rows of this page run from first up to, but not including, last: page 2 of 100 lines
        // covers 80 to 99.
        const int first = (page - 1) * kRowsPerPage;
        const int last = std::min(count, first + kRowsPerPage);
        for (int index = first; index < last; ++index) {
            const PrintLine& line = lines[size_t(index)];
            // The font is set only when the weight changes, not for each row. The flag must follow
            // every setFont() here, or rows would print in the wrong weight.
            if (line.bold != bold) {
                bold = line.bold;
                printer.setFont(kPrintFont, kTableFontSize, bold);
            }
            printer.text(kLeft, rowY(index - first), line.text);
        }
        // An empty list has exactly one page, so the message appears once, in the regular font the
        // table heading left.
        if (count == 0)
            printer.text(kLeft, rowY(0), cp1250(QStringLiteral("Żadne miejsce nie pasuje.")));
        printFooter(printer, printout, page, pages);
    }
    printer.end();
    return PrintOutcome::Printed;
}
