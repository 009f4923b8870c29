// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast from the luminance of two colours and shifts a text colour's lightness until
// it stands out enough from its background.
double relativeLuminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimumContrast) {
    if (contrastRatio(wanted, background) >= minimumContrast)
        return wanted;
    // Around 0.18 black and white contrast about equally with the background: 0.23 / 0.05 = 4.6
    // and 1.05 / 0.23 = 4.57. On either side of it the chosen direction leads to the stronger of
    // the two.
    const bool darkBackground = relativeLuminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    constexpr int kSteps = 20;
    // Small steps from the wanted lightness make the first colour that passes the one nearest to
    // it.
    for (int step = 1; step <= kSteps; ++step) {
        const double amount = double(step) / kSteps;
        const double lightness = darkBackground ? hsl.lightnessF() + (1 - hsl.lightnessF()) * amount
                                                : hsl.lightnessF() * (1 - amount);
        const QColor candidate =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness));
        if (contrastRatio(candidate, background) >= minimumContrast)
            return candidate;
    }
    return darkBackground ? QColor(Qt::white) : QColor(Qt::black);
}
