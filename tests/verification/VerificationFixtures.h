// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FixedText.h"
#include "core/LogTable.h"

#include <string>
#include <vector>

// Small logs and report pieces shared by the verification tests.
namespace fixtures {

// Builds the logs the report tests read and the text they expect back. The logs grow in layers:
// labels fill column 0, then verified contacts are added, then waiting ones, and each layer
// returns a table of its own. The other helpers assemble expected tables and detail sections line
// by line, or cut a table out of a finished report by its fixed position.
inline std::string entityLabel(const std::string& prefix, const std::string& name,
                               char status = ' ') {
    return padCut(std::string(1, status) + "|" + padCut(prefix, 5) + "|" + name, 32);
}

// Zones below 10 get a leading zero, so 3 becomes "03" before it is padded to five columns. The
// first column stays blank, where an entity label carries its status.
inline std::string zoneLabel(int zone) {
    return padCut(" |" + padCut(zone < 10 ? "0" + std::to_string(zone) : std::to_string(zone), 5) +
                      "|PFX",
                  32);
}

// Labels as a loaded log has them: 20 used entity slots, the last one deleted, the rest empty.
inline LogTable labelledTable() {
    // Slots and zones count from 1, and column 0 holds the label. An unused slot still gets 32
    // blanks.
    LogTable table;
    for (int slot = 1; slot <= LogTable::kEntitySlotCount; ++slot)
        table.setCell(slot, 0,
                      slot <= 20
                          ? entityLabel("E" + std::to_string(slot),
                                        "Entity " + std::to_string(slot), slot == 20 ? 'D' : ' ')
                          : std::string(32, ' '));
    for (int zone = 1; zone <= LogTable::kZoneCount; ++zone)
        table.setCell(LogTable::zoneRowNumber(zone), 0, zoneLabel(zone));
    return table;
}

// Bands 1 to 5 are 80m, 40m, 20m, 15m and 10m. Both fields are overwritten, so leaving out the
// verification clears any earlier one and makes the contact a waiting one.
inline void work(LogTable& table, int row, Band band, const std::string& call,
                 const std::string& verification = {}) {
    table.row(row).call(band) = call;
    table.row(row).verification(band) = verification;
}

// 2 zones and 10 entities verified on 80m, 1 zone verified on 40m.
inline LogTable verifiedExampleTable() {
    LogTable table = labelledTable();
    for (int slot = 1; slot <= 10; ++slot)
        work(table, slot, 1, "DX" + std::to_string(slot), "01-02-2003");
    work(table, LogTable::zoneRowNumber(3), 1, "Z3", "01-02-2003");
    work(table, LogTable::zoneRowNumber(5), 1, "Z5", "01-02-2003");
    work(table, LogTable::zoneRowNumber(7), 2, "Z7", "01-02-2003");
    return table;
}

// The example above plus waiting entries: a long call, a deleted entity, a zone, an entry
// verified with blanks only, and a verification text without a call.
inline LogTable mixedTable() {
    LogTable table = verifiedExampleTable();
    work(table, 11, 1, "SP9ABCDEFGHIJKLMNOP");
    work(table, 11, 3, "K1AB");
    work(table, 20, 3, "DL0DEL");
    work(table, 12, 4, "G4XYZ", "   ");
    // Set directly because work() would also write a call; this row must add to no table.
    table.row(13).verification(5) = "05-03-2003";
    work(table, LogTable::zoneRowNumber(40), 5, "VK6AA");
    return table;
}

// A band table is 4 heading lines and 12 body lines. The report must reach at least first + 16
// lines, as nothing here checks it.
inline std::vector<std::string> tableLines(const std::vector<std::string>& report, size_t first) {
    return {report.begin() + long(first), report.begin() + long(first) + 16};
}

// Zero-based line numbers. Each table takes 16 lines, then a blank and a title: 5 + 16 + 2 = 23,
// and 23 + 16 + 2 = 41. After the third come two blanks, a title and a rule, so the details start
// at 41 + 16 + 4 = 61.
constexpr size_t kVerifiedTable = 5;
constexpr size_t kUnverifiedTable = 23;
constexpr size_t kWorkedTable = 41;
constexpr size_t kDetailStart = 61;

inline std::vector<std::string> zeroRows() {
    return {
        "|   80m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   40m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   20m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   15m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "|   10m  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
        "| Razem  |      0 |      0 |      0 |      0 |",
        "+--------+--------+--------+--------+--------+",
    };
}

inline std::vector<std::string> bandTable(const std::vector<std::string>& rows) {
    std::vector<std::string> lines{
        "---------------------------------------------",
        "| Pasmo  | Strefy | Punkty |Podmioty| Razem  |",
        "|        |        | strefy |(punkty)|        |",
        "+--------+--------+--------+--------+--------+",
    };
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

// Needs ten entries, two per band with entities before zones, as the index is not checked.
// Entities on 20m are at 4 and zones on 10m at 9.
inline std::vector<std::string>
detailSections(const std::vector<std::vector<std::string>>& entries) {
    std::vector<std::string> lines;
    size_t section = 0;
    for (const char* band : {"80m", "40m", "20m", "15m", "10m"}) {
        for (const char* kind : {" - podmioty DXCC]", " - strefy]"}) {
            lines.emplace_back();
            lines.push_back(std::string("[") + band + kind);
            // 49 is the width of an entry: a 32-column label, a bar, 15 columns of call and a bar.
            lines.emplace_back(49, '-');
            lines.insert(lines.end(), entries[section].begin(), entries[section].end());
            ++section;
        }
    }
    return lines;
}

} // namespace fixtures
