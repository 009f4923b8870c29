// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Keeps a text colour of the windows' own design readable on the desktop's palette: on a
// light background it stays as it is; where it would nearly vanish (a dark theme) its
// lightness moves away from the background, keeping its hue, until the contrast reaches
// `minimumContrast` (WCAG: 4.5 for text, 3 for large bold text).
QColor readableOn(const QColor& wanted, const QColor& background, double minimumContrast = 4.5);

// The WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
