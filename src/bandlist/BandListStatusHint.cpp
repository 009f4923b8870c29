// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandListStatusHint.h"

#include <array>

namespace {

// Picks the hint text for a mouse position by dividing it by the panel width; the texts stand in
// panel order.
const std::array<QString, kCounterPanelCount> kPanelHints = {
    QStringLiteral(
        "Liczba wszystkich podmiotów/liczba wszystkich podmiotów łącznie ze skreślonymi"),
    QStringLiteral("Liczba zweryfikowanych podmiotów/liczba zweryfikowanych podmiotów łącznie "
                   "ze skreślonymi"),
    QStringLiteral("Liczba podmiotów do weryfikacji/liczba podmiotów do weryfikacji łącznie "
                   "ze skreślonymi"),
};

} // namespace

std::optional<QString> bandListStatusHint(int x) {
    // Taken first so that x = 0 gets a hint instead of counting as a border.
    if (x < kCounterPanelWidth)
        return kPanelHints.front();
    const int panel = x / kCounterPanelWidth;
    // Borders are 50, 100 and 150; 75 gives the second hint, 151 an empty one.
    const bool onBorder = x % kCounterPanelWidth == 0 && panel <= kCounterPanelCount;
    if (onBorder)
        return std::nullopt;
    if (panel < kCounterPanelCount)
        return kPanelHints.at(size_t(panel));
    return QString();
}
