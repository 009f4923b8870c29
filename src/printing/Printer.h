// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

enum class PageOrientation { Portrait, Landscape };

// What a layout needs of a printer. Positions are on the design grid (DesignUnit.h); the
// implementation scales them to its page.
class Printer {
public:
    virtual ~Printer() = default;

    // Printable page width in device pixels.
    virtual int pageWidth() const = 0;
    virtual PageOrientation orientation() const = 0;

    virtual void begin() = 0;
    // `name` as the layout names it ("Courier New", "courier new"); size in points.
    virtual void setFont(const std::string& name, int pointSize, bool bold) = 0;
    // Windows-1250 text with its top-left corner at the design position (x, y), on an
    // opaque white background, so a later text covers an earlier one.
    virtual void text(int x, int y, const std::string& text) = 0;
    virtual void newPage() = 0;
    virtual void end() = 0;
};
