// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogRow.h"

#include <array>

// The whole log: rows 1..400 are DXCC entity slots in template order, row 400 + z is CQ
// zone z. Rows are fixed and positional; nothing is inserted, deleted or sorted.
class LogTable {
public:
    static constexpr int kRowCount = 440;
    static constexpr int kEntitySlotCount = 400;
    static constexpr int kZoneCount = 40;
    static constexpr int kFirstZoneRow = kEntitySlotCount + 1;

    static constexpr int entityRowNumber(int slot) { return slot; }
    static constexpr int zoneRowNumber(int zone) { return kEntitySlotCount + zone; }
    static constexpr bool isZoneRow(int row) { return row > kEntitySlotCount; }

    // Rows are numbered 1..440; a number outside that range throws std::out_of_range.
    const LogRow& row(int number) const { return m_rows.at(size_t(number - 1)); }
    LogRow& row(int number) { return m_rows.at(size_t(number - 1)); }

    const std::string& cell(int rowNumber, int cellNumber) const {
        return row(rowNumber).cells.at(size_t(cellNumber));
    }
    void setCell(int rowNumber, int cellNumber, std::string text) {
        row(rowNumber).cells.at(size_t(cellNumber)) = std::move(text);
    }

    bool operator==(const LogTable&) const = default;

private:
    std::array<LogRow, kRowCount> m_rows;
};
