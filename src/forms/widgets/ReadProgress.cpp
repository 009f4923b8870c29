// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ReadProgress.h"

#include <QLayout>
#include <QProgressBar>

namespace {

// Makes a thin progress bar and moves it by the share of bytes read.
constexpr int kBarHeight = 12;

} // namespace

QProgressBar* makeReadProgressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, kReadProgressSteps);
    bar->setFixedHeight(kBarHeight);
    bar->setTextVisible(false);
    return bar;
}

void showReadProgress(QProgressBar& bar, qint64 bytesRead, qint64 totalBytes) {
    // Multiplying before dividing keeps the fraction: 300 of 1200 bytes give 300000 / 1200 = 250.
    // A total of zero gives 0, and a surplus stops at 1000.
    const int step =
        totalBytes > 0
            ? int(qMin<qint64>(kReadProgressSteps, bytesRead * kReadProgressSteps / totalBytes))
            : 0;
    if (bar.isHidden()) {
        bar.show();
        if (QLayout* layout = bar.window()->layout())
            layout->activate();
    }
    bar.setValue(step);
}
