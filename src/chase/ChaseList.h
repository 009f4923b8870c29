// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifPass.h"
#include "chase/ChaseContact.h"
#include "core/Band.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"
#include "core/SlotKind.h"

#include <QString>
#include <array>
#include <span>
#include <string>
#include <vector>

// Where points are waiting: what a competitor's whole log (an ADIF file with every contact,
// confirmed or not) could still add to the Quorvel log.
enum class ChaseState {
    Ready,   // an empty slot a confirmed contact fills, as the import would fill it
    Ask,     // an empty slot for which the file has only unconfirmed contacts
    Upgrade, // a slot with a call not yet verified; a confirmed contact with another station
};
inline constexpr std::array<ChaseState, 3> kAllChaseStates{ChaseState::Ready, ChaseState::Ask,
                                                           ChaseState::Upgrade};

// "ready", "ask", "upgrade": the names in JSON and on the command line.
std::string_view chaseStateName(ChaseState state);

// A slot lists at most this many contacts: enough to know whom to ask, and the list of a
// file of a million contacts stays small.
inline constexpr size_t kMaxChaseContacts = 20;

struct ChaseSlot {
    Band band = 0;
    SlotKind kind = SlotKind::Entity;
    int row = 0;       // log row 1..440
    std::string label; // prefix and name of the row label, blanks trimmed (Windows-1250)
    int points = 0;    // pointsFor(kind)
    ChaseState state = ChaseState::Ready;
    std::string currentCall; // Upgrade: the call in the log now; empty otherwise
    // Ready and Upgrade: the confirmed contacts for the slot (the first is the one moved into
    // the log, the one the import would place); Ask: the unconfirmed contacts. File order,
    // the first kMaxChaseContacts of them.
    std::vector<ChaseContact> contacts;
    long long contactCount = 0; // all such contacts in the file, listed or not

    bool operator==(const ChaseSlot&) const = default;
};

struct ChaseList {
    // In sortChaseSlots' order. ("slots" itself is a keyword macro of Qt.)
    std::vector<ChaseSlot> slotList;
    long long records = 0;             // records read from the file
    long long usableContacts = 0;      // contacts on the five bands whose entity or zone has a row
    std::array<long long, 3> points{}; // by ChaseState

    long long pointsIn(ChaseState state) const { return points[size_t(state)]; }
    bool hasUsableContact() const { return usableContacts > 0; }
};

// By points (most first), then band (80m first), then label: the list's order.
void sortChaseSlots(std::vector<ChaseSlot>& list);

// Reads the ADIF file against `table` in the import's own pass: confirmation sources,
// call-sign lookup and country file as `options` name them (dryRun is ignored: nothing is ever
// written). Throws QuorvelError as the import does (missing file or template, no source
// chosen, no ADIF field, lookup without a country file, read error).
ChaseList buildChaseList(const LogTable& table, const QString& adifFile, const ProgramPaths& paths,
                         const AdifImportOptions& options, const AdifProgress& progress = {});

// Moves Ready and Upgrade slots into the log: a Ready slot's empty call cell gets its first
// contact's call through the import's own placement; an Upgrade slot's call is replaced while
// the entry is still not verified. Ask slots, verified entries and cells that changed since
// the list was made are left alone. Returns the number of call cells changed.
int moveChaseSlotsIntoLog(std::span<const ChaseSlot> chosen, LogTable& table);
