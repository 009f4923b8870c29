// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QProgressBar;
class QWidget;

// The bar counts thousandths of the file: a file of any size fits its int range.
inline constexpr int kReadProgressSteps = 1000;

// A thin bar without text, counting kReadProgressSteps.
QProgressBar* makeReadProgressBar(QWidget* parent);

// Shows how far a file read inside one event has come on `bar` (range 0..kReadProgressSteps).
// The first step shows the bar and lays its window out at once, so that it paints.
void showReadProgress(QProgressBar& bar, qint64 bytesRead, qint64 totalBytes);
