// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"
#include "printing/PrintOutcome.h"
#include "printing/Printer.h"

#include <array>
#include <string>
#include <vector>

// Everything the printed chase list shows: the slots as the window lists them (filters
// applied) with their contacts, and the texts of the heading. Texts are Windows-1250.
struct ChaseListPrintout {
    std::vector<ChaseSlot> slotList;
    std::array<long long, 3> points{}; // of `slotList`, by ChaseState
    std::string adifFile;              // the file the list was read from
    std::string filterText;            // which slots are shown
    std::string stationCall;
    std::string dateText;
};

// A slot's contacts beyond this many are counted in one line rather than printed: a
// whole log can hold hundreds of contacts for one busy zone.
inline constexpr int kPrintedContactsPerSlot = 5;

// Portrait pages: the heading with the points per state, then one line per slot with its
// contacts indented below it, the column heading and "Strona N z M" on every page. A
// landscape page is refused, as the score sheet refuses it.
PrintOutcome PrintChaseList(Printer& printer, const ChaseListPrintout& printout);

// The printed lines of one slot: the slot itself, then its contacts.
std::vector<std::string> chaseSlotPrintLines(const ChaseSlot& slot);
