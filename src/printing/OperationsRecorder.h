// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/DesignUnit.h"
#include "printing/Printer.h"

#include <QByteArray>
#include <string>
#include <vector>

// One drawing operation as a layout made it.
struct PrintOperation {
    enum class Kind { Begin, Font, Text, NewPage, End };

    Kind kind = Kind::Begin;
    std::string fontName{}; // Font
    int size = 0;           // Font, in points
    bool bold = false;      // Font
    int x = 0;              // Text, design position
    int y = 0;
    std::string text{}; // Text, Windows-1250

    bool operator==(const PrintOperation&) const = default;
};

// A printer that keeps what is drawn on it instead of drawing: the command line writes it
// out as JSON Lines, and tests look at it. Its page is the design grid itself.
class OperationsRecorder : public Printer {
public:
    explicit OperationsRecorder(PageOrientation orientation = PageOrientation::Portrait)
        : m_orientation(orientation) {}

    int pageWidth() const override { return kDesignWidth; }
    PageOrientation orientation() const override { return m_orientation; }
    void begin() override;
    void setFont(const std::string& name, int pointSize, bool bold) override;
    void text(int x, int y, const std::string& text) override;
    void newPage() override;
    void end() override;

    const std::vector<PrintOperation>& operations() const { return m_operations; }
    // One JSON object a line, UTF-8, keys in the order op, name, size, bold / op, x, y, text.
    QByteArray jsonLines() const;

private:
    PageOrientation m_orientation;
    std::vector<PrintOperation> m_operations;
};

QByteArray toJsonLine(const PrintOperation& operation);
