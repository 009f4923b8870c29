// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every printout is laid out on a grid 2398 positions wide across the printable width.
inline constexpr int kDesignWidth = 2398;

// The scale from design positions to the pixels of one page. Both divisions drop the
// remainder, as the layouts were measured with it.
class DesignUnit {
public:
    explicit constexpr DesignUnit(int pageWidth) : m_unit(pageWidth * 100 / kDesignWidth) {}

    // Hundredths of a pixel per design position.
    constexpr int unit() const { return m_unit; }
    constexpr int toPixels(int position) const { return position * m_unit / 100; }

private:
    int m_unit;
};
