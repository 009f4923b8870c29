// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListCounters.h"
#include "bandlist/BandListLine.h"
#include "core/Band.h"
#include "core/LogTable.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The line the entry dialog edits: its list position and its own copy of the line, which
// nothing else changes while the dialog is open.
struct EntryEdit {
    int editIndex = -1;
    BandListLine editLine;
    bool hadCall = false;

    std::string prefixText() const; // positions 3..7: the prefix, or a zone's number
    std::string nameText() const;   // positions 9..32: the name, or a zone's prefixes
    std::string callText() const;   // positions 34..48, trailing blanks included
};

enum class EntryRefusal { NoSelection, Verified };

// The message shown for a refusal (Windows-1250); its caption is "Błąd".
QString entryRefusalMessage(EntryRefusal refusal);

// Opens the line at `selectedIndex` (-1: none) for editing, or says why it cannot be.
std::variant<EntryEdit, EntryRefusal> openEntry(const std::vector<BandListLine>& lines,
                                                int selectedIndex);

inline constexpr size_t kCallFieldWidth = 15;

// What the call field accepts of a typed or pasted text: ";" would split the log file's
// fields and control characters its lines, so both are dropped.
std::string acceptedCallText(std::string_view text);

// The 15 characters that a confirmed text becomes: a text that starts with a blank loses
// every blank (unless it is exactly 15 blanks), then it is padded with blanks and cut.
std::string normalizeEnteredCall(std::string_view text);

struct EntryResult {
    std::string fieldText;     // the 15 characters the field shows afterwards
    BandListLine line;         // the new line, put back at the edit's position
    BandListCounters counters; // the counters afterwards
    int rowNumber = 0;         // the table row behind the line
    std::string callCell;      // what the row's call cell becomes
    std::string verificationCell;
    bool setsModifiedMark = false;
};

// Confirms a text typed for an edit: the new line, counters and cells. The counters move
// by what the line counted before and counts now, so they always agree with a rebuilt list.
// ModifiedMark is set whenever a cell of the table changes, a replaced call included.
EntryResult confirmEntry(const EntryEdit& edit, std::string_view enteredText, SlotKind kind,
                         Band band, const BandListCounters& counters, const LogTable& table);

// Writes the result's cells into the row and band it was confirmed for.
void writeEntry(LogTable& table, Band band, const EntryResult& result);
