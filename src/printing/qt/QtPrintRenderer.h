// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/DesignUnit.h"
#include "printing/Printer.h"

#include <QPainter>
#include <functional>

class QPagedPaintDevice;
class QPaintDevice;

// Draws a layout on a printer or PDF page: design positions become device pixels through
// DesignUnit, fonts keep their point sizes.
class QtPrintRenderer : public Printer {
public:
    // A QPrinter or a QPdfWriter; orientation and page breaks come from the device.
    explicit QtPrintRenderer(QPagedPaintDevice& device);
    // Any paint device, such as an image: the caller says how it is oriented and how it
    // starts another page.
    QtPrintRenderer(QPaintDevice& device, PageOrientation orientation,
                    std::function<void()> newPage);

    int pageWidth() const override;
    PageOrientation orientation() const override { return m_orientation; }
    void begin() override;
    void setFont(const std::string& name, int pointSize, bool bold) override;
    void text(int x, int y, const std::string& text) override;
    void newPage() override;
    void end() override;

private:
    QPaintDevice& m_device;
    PageOrientation m_orientation;
    std::function<void()> m_newPage;
    QPainter m_painter;
    DesignUnit m_unit{kDesignWidth};
};
