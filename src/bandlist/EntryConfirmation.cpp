// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/EntryConfirmation.h"

#include "core/FixedText.h"

#include <algorithm>

namespace {

using namespace band_list_line;

// Carries one edit of a list line from opening to the table. openEntry() copies the line,
// confirmEntry() computes the new line, counters and cells without changing anything it was given,
// and writeEntry() stores the cells. Blank text, the empty string included, stands for no entry
// throughout.
bool allBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string withoutBlanks(std::string_view text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != ' '; });
    return result;
}

} // namespace

std::string EntryEdit::prefixText() const {
    return field(editLine, kPrefixPosition, kPrefixWidth);
}

std::string EntryEdit::nameText() const {
    return field(editLine, kNamePosition, kNameWidth);
}

std::string EntryEdit::callText() const {
    return field(editLine, kCallPosition, kCallWidth);
}

QString entryRefusalMessage(EntryRefusal refusal) {
    if (refusal == EntryRefusal::NoSelection)
        return QStringLiteral("Wybierz podmiot DXCC do aktualizacji!");
    return QStringLiteral("Nie można zmieniać zweryfikowanych danych!");
}

std::variant<EntryEdit, EntryRefusal> openEntry(const std::vector<BandListLine>& lines,
                                                int selectedIndex) {
    if (selectedIndex < 0 || size_t(selectedIndex) >= lines.size())
        return EntryRefusal::NoSelection;
    EntryEdit edit;
    edit.editIndex = selectedIndex;
    edit.editLine = lines[size_t(selectedIndex)];
    // Any character in the ten positions refuses the edit, which is stricter than
    // lineHasVerification(), where only the first two count.
    if (!allBlank(field(edit.editLine, kVerificationPosition, kVerificationWidth)))
        return EntryRefusal::Verified;
    edit.hadCall = !allBlank(edit.callText());
    return edit;
}

std::string acceptedCallText(std::string_view text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) {
        // Without the cast, letters above 0x7F would be negative where char is signed and would be
        // dropped as control characters.
        const auto code = static_cast<unsigned char>(c);
        return c != ';' && code >= 0x20 && code != 0x7F;
    });
    return result;
}

std::string normalizeEnteredCall(std::string_view text) {
    std::string result(text);
    // " SP5 ABC" becomes "SP5ABC" padded to 15, while "SP5 ABC" keeps its inner blank.
    if (!result.empty() && result.front() == ' ' && result != std::string(kCallFieldWidth, ' '))
        result = withoutBlanks(result);
    return padCut(result, kCallFieldWidth);
}

EntryResult confirmEntry(const EntryEdit& edit, std::string_view enteredText, SlotKind kind,
                         Band band, const BandListCounters& counters, const LogTable& table) {
    EntryResult result;
    result.fieldText = normalizeEnteredCall(acceptedCallText(enteredText));

    // Brings the line to full width first, as replace() throws when its start lies past the end.
    result.line = padCut(edit.editLine, kWidth);
    result.line.replace(kCallPosition - 1, kCallWidth, result.fieldText);
    // A verification cannot outlive its call, so clearing the call blanks it as well.
    if (allBlank(result.fieldText))
        result.line.replace(kVerificationPosition - 1, kVerificationWidth,
                            std::string(kVerificationWidth, ' '));

    result.counters = counters;
    // A call typed into an empty current entity line takes nothing away and adds one to both
    // worked counters; replacing a call subtracts one and adds one, so the counts stay.
    result.counters -= countBandListLine(edit.editLine, kind);
    result.counters += countBandListLine(result.line, kind);

    result.rowNumber = bandListRowNumber(kind, edit.editIndex);
    result.callCell = trimmed(field(result.line, kCallPosition, kCallWidth));
    result.verificationCell =
        trimmed(field(result.line, kVerificationPosition, kVerificationWidth));

    // Compared with the cells as they stand before writeEntry(); afterwards no difference would be
    // left to find.
    const LogRow& row = table.row(result.rowNumber);
    result.setsModifiedMark =
        row.call(band) != result.callCell || row.verification(band) != result.verificationCell;
    return result;
}

// Stores the two cells only; acting on setsModifiedMark is left to the caller.
void writeEntry(LogTable& table, Band band, const EntryResult& result) {
    LogRow& row = table.row(result.rowNumber);
    row.call(band) = result.callCell;
    row.verification(band) = result.verificationCell;
}
