// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListLine.h"

#include "core/FixedText.h"

namespace {

// Turns table rows into fixed-width text lines and answers questions about such lines from their
// character positions alone. buildBandListLines() picks the row range of the list kind, filters it
// with isListedRow() and formats each row. The line tests then read back the columns that
// buildBandListLine() laid down, so the layout and the position constants must change together.
constexpr char kSeparator = '|';

// A field is "empty" for the line tests when its first two characters are blanks.
bool firstTwoBlank(std::string_view line, size_t position) {
    // A field cut short by the line's end is padded, so a missing field counts as blank. Text that
    // starts only at the field's third character counts as blank too.
    const std::string two = padCut(band_list_line::field(line, position, 2), 2);
    return two == "  ";
}

char statusOf(std::string_view line) {
    // The null character matches neither ' ' nor 'D', so an empty line is neither current nor
    // deleted.
    return line.empty() ? '\0' : line[0];
}

} // namespace

namespace band_list_line {

std::string field(std::string_view line, size_t position, size_t width) {
    // Guards the subtraction below against position 0 and substr against a start past the end.
    // Position 34 with width 15 reads indexes 33 to 47.
    if (position == 0 || line.size() < position)
        return {};
    return std::string(line.substr(position - 1, width));
}

} // namespace band_list_line

BandListLine buildBandListLine(const LogRow& row, Band band) {
    using namespace band_list_line;
    // The cells get 16 blanks appended before the cut, so a short cell is padded.
    BandListLine line = padCut(row.label(), kLabelWidth);
    // The widths add up to 32 + 1 + 15 + 1 + 10 + 1 = 60, which puts the call at position 34 and
    // the verification at 50.
    line += kSeparator;
    line += padCut(row.call(band), kCallWidth);
    line += kSeparator;
    line += padCut(row.verification(band), kVerificationWidth);
    line += kSeparator;
    return line;
}

bool isListedRow(const LogRow& row, SlotKind kind) {
    if (kind == SlotKind::Entity)
        return row.isUsedSlot();
    // A zone row is left out when its label's second character is ';'. The size test comes first
    // so that a shorter label is never indexed there, and such a row is listed.
    return row.label().size() < 2 || row.label()[1] != ';';
}

std::vector<BandListLine> buildBandListLines(const LogTable& table, Band band, SlotKind kind) {
    const int first = kind == SlotKind::Entity ? 1 : LogTable::kFirstZoneRow;
    const int last = kind == SlotKind::Entity ? LogTable::kEntitySlotCount : LogTable::kRowCount;
    std::vector<BandListLine> lines;
    for (int number = first; number <= last; ++number) {
        const LogRow& row = table.row(number);
        if (isListedRow(row, kind))
            lines.push_back(buildBandListLine(row, band));
    }
    return lines;
}

int bandListRowNumber(SlotKind kind, int position) {
    // Holds only while isListedRow() skips no row before this position; a gap would make an edit
    // write to the wrong row.
    return kind == SlotKind::Entity ? position + 1 : position + LogTable::kFirstZoneRow;
}

bool lineHasCall(std::string_view line) {
    return !firstTwoBlank(line, band_list_line::kCallPosition);
}

bool lineHasVerification(std::string_view line) {
    return !firstTwoBlank(line, band_list_line::kVerificationPosition);
}

bool lineIsCurrentEntity(std::string_view line) {
    return statusOf(line) == ' ';
}

bool lineIsDeletedEntity(std::string_view line) {
    return statusOf(line) == 'D';
}

bool lineIsToVerify(std::string_view line) {
    return lineHasCall(line) && !lineHasVerification(line);
}
