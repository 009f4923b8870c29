// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandList.h"
#include "bandlist/BandListLine.h"
#include "printing/PrintOutcome.h"
#include "printing/Printer.h"

#include <string>
#include <vector>

enum class BandListLayout { Normal, Simplified };
enum class PrintKind { Complete, Verified, ToVerify };

// Everything a band list printout prints: the list's own lines and the texts the band list
// window shows beside them. All texts are Windows-1250.
struct BandListPrintout {
    std::vector<BandListLine> lines;
    SlotKind list = SlotKind::Entity;
    std::string bandText;      // "80m" … "10m"
    std::string verifiedPanel; // the status bar's verified count, as shown
    std::string toVerifyPanel; // the status bar's count to verify, as shown
    std::string stationCall;
    std::string dateText;
    BandListLayout layout = BandListLayout::Normal;
    PrintKind kind = PrintKind::Complete;
};

// What a band list shows now: its lines, band and status panel texts. Layout, kind, call
// and date are the caller's.
BandListPrintout bandListPrintoutOf(const BandList& bandList);
// The same for the list of one band as it shows on opening.
BandListPrintout bandListPrintoutFor(const LogTable& table, Band band, SlotKind list);

// The simplified layout needs a portrait page; the normal one is printed anyway after the
// warning.
LandscapeRule landscapeRule(BandListLayout layout);

// Prints the list in its layout and kind. An empty list prints what comes before its
// first line and ends normally.
PrintOutcome PrintBandList(Printer& printer, const BandListPrintout& printout);

// The layouts, each a whole document from begin to end.
void printNormalList(Printer& printer, const BandListPrintout& printout);
void printListToVerify(Printer& printer, const BandListPrintout& printout);
void printSimplifiedList(Printer& printer, const BandListPrintout& printout);

// The title of the complete and verified lists and of the simplified layout.
std::string printedListTitle(const BandListPrintout& printout);
