// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FixedText.h"
#include "printing/OperationsRecorder.h"

#include <algorithm>
#include <string>
#include <vector>

// Ways to look at what a layout drew.
using Kind = PrintOperation::Kind;

// Fields not named keep their defaults, so the result can be compared with a whole recorded
// operation. The designators have to follow the order in which PrintOperation declares its fields.
inline PrintOperation textOp(int x, int y, const std::string& text) {
    return {.kind = Kind::Text, .x = x, .y = y, .text = text};
}

inline PrintOperation fontOp(const std::string& name, int size, bool bold) {
    return {.kind = Kind::Font, .fontName = name, .size = size, .bold = bold};
}

// The operations of one page (from 1), newpage excluded.
inline std::vector<PrintOperation> pageOf(const std::vector<PrintOperation>& operations, int page) {
    std::vector<PrintOperation> result;
    // The page number goes up at each NewPage, which itself belongs to no page. Begin therefore
    // falls on page 1 and End on the last one; a page past the end gives an empty vector.
    int current = 1;
    for (const PrintOperation& operation : operations) {
        if (operation.kind == Kind::NewPage)
            ++current;
        else if (current == page)
            result.push_back(operation);
    }
    return result;
}

// The cast lets tests compare the count with plain int literals.
inline int countKind(const std::vector<PrintOperation>& operations, Kind kind) {
    return int(std::count_if(operations.begin(), operations.end(),
                             [kind](const PrintOperation& op) { return op.kind == kind; }));
}

// Texts drawn at one place, in drawing order.
inline std::vector<std::string> textsAt(const std::vector<PrintOperation>& operations, int x,
                                        int y) {
    std::vector<std::string> texts;
    for (const PrintOperation& op : operations)
        if (op.kind == Kind::Text && op.x == x && op.y == y)
            texts.push_back(op.text);
    return texts;
}

// Returns whole operations, so a test can also check where the text was drawn. An empty part
// matches every text.
inline std::vector<PrintOperation> textsContaining(const std::vector<PrintOperation>& operations,
                                                   const std::string& part) {
    std::vector<PrintOperation> found;
    for (const PrintOperation& op : operations)
        if (op.kind == Kind::Text && op.text.find(part) != std::string::npos)
            found.push_back(op);
    return found;
}

// A 32-character entity label: status, "|", prefix (5), "|", name (24).
inline std::string entityLabel(char status, const std::string& prefix, const std::string& name) {
    // Padding keeps the second bar at index 7 whatever the prefix: 'D', "ZS9" and "Walvis Bay"
    // give "D|ZS9  |Walvis Bay" with blanks up to 32.
    return std::string(1, status) + "|" + padCut(prefix, 5) + "|" + padCut(name, 24);
}
