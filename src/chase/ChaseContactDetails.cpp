// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseContactDetails.h"

#include "adif/AdifEncoding.h"
#include "adif/AdifValues.h"

#include <algorithm>

namespace {

// The sent and received fields of each ConfirmationSource, in its order.
constexpr std::array<std::string_view, 3> kSentFields{"QSL_SENT", "LOTW_QSL_SENT", "EQSL_QSL_SENT"};
constexpr std::array<std::string_view, 3> kReceivedFields{"QSL_RCVD", "LOTW_QSL_RCVD",
                                                          "EQSL_QSL_RCVD"};

std::string_view valueOf(const AdifRecord& record, std::string_view upperName) {
    const AdifField* field = record.find(upperName);
    return field ? trimAdifValue(field->value) : std::string_view();
}

// A shown text of the file in Windows-1250, at most `width` characters: a record may hold
// megabytes in any field, and the list keeps thousands of contacts.
std::string shownText(const AdifRecord& record, std::string_view upperName, size_t width) {
    // Enough bytes for `width` characters of UTF-8.
    std::string text =
        valueInCp1250(valueOf(record, upperName).substr(0, 4 * width), record.encoding);
    text.resize(std::min(text.size(), width));
    return text;
}

// The one-letter status of a QSL field, upper case; 0 when the value is no single letter.
char statusLetter(std::string_view value) {
    return value.size() == 1 ? char(value.front() & ~0x20) : '\0';
}

} // namespace

ChaseContact chaseContactOf(const AdifRecord& record, const AdifContact& contact) {
    ChaseContact shown;
    shown.call = contact.call.call;
    shown.date = shownText(record, "QSO_DATE", kShownFieldWidth);
    shown.time = shownText(record, "TIME_ON", 4);
    shown.mode = shownText(record, "MODE", kShownFieldWidth);
    shown.confirmedBy = contact.confirmedBy.flags();
    for (size_t source = 0; source < kSentFields.size(); ++source) {
        const char sent = statusLetter(valueOf(record, kSentFields[source]));
        const char received = statusLetter(valueOf(record, kReceivedFields[source]));
        shown.sent[source] = sent == 'Y';
        shown.requested[source] = sent == 'R' || sent == 'Q' || received == 'R';
    }
    return shown;
}
