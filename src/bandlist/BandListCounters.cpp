// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListCounters.h"

namespace {

// Counts the lines of a band list and turns the counts into status panel texts. Each line yields
// its own small set of counters, and a whole list is their sum, so an edit can subtract a line's
// old share and add its new one without a recount. Zone panels show a single number, while entity
// panels show the current and the overall count, such as "210/215".
std::string panelText(int current, int all, SlotKind kind) {
    if (kind == SlotKind::Zone)
        return std::to_string(current);
    return std::to_string(current) + "/" + std::to_string(all);
}

} // namespace

BandListCounters& BandListCounters::operator+=(const BandListCounters& other) {
    workedCount += other.workedCount;
    workedCountAll += other.workedCountAll;
    verifiedCount += other.verifiedCount;
    verifiedCountAll += other.verifiedCountAll;
    return *this;
}

BandListCounters& BandListCounters::operator-=(const BandListCounters& other) {
    workedCount -= other.workedCount;
    workedCountAll -= other.workedCountAll;
    verifiedCount -= other.verifiedCount;
    verifiedCountAll -= other.verifiedCountAll;
    return *this;
}

BandListCounters countBandListLine(std::string_view line, SlotKind kind) {
    const int call = lineHasCall(line) ? 1 : 0;
    const int verification = lineHasVerification(line) ? 1 : 0;
    if (kind == SlotKind::Zone)
        return {call, 0, verification, 0};
    if (lineIsCurrentEntity(line))
        return {call, call, verification, verification};
    if (lineIsDeletedEntity(line))
        return {0, call, 0, verification};
    // An entity line with any other status, or an empty line, adds nothing.
    return {};
}

BandListCounters countBandListLines(const std::vector<BandListLine>& lines, SlotKind kind) {
    BandListCounters counters;
    for (const BandListLine& line : lines)
        counters += countBandListLine(line, kind);
    return counters;
}

std::string workedPanelText(const BandListCounters& counters, SlotKind kind) {
    return panelText(counters.workedCount, counters.workedCountAll, kind);
}

std::string verifiedPanelText(const BandListCounters& counters, SlotKind kind) {
    return panelText(counters.verifiedCount, counters.verifiedCountAll, kind);
}

std::string toVerifyPanelText(const BandListCounters& counters, SlotKind kind) {
    // With 210/215 worked and 180/183 verified this gives "30/32". The difference equals the
    // number of lines still to verify as long as every verified line also has a call.
    return panelText(counters.workedCount - counters.verifiedCount,
                     counters.workedCountAll - counters.verifiedCountAll, kind);
}
