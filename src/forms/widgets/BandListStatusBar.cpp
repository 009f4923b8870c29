// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/BandListStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSizeGrip>
#include <algorithm>

// Lays out a row of sunken labels with a size grip at its end and turns mouse positions over them
// into positions on panels of the design width. The labels let the mouse through, and mouse
// tracking makes move events arrive without a pressed button. Because setPanelText can widen a
// counter panel, mouseMoveEvent reads the labels' current geometry on each move before it emits
// mouseMoved.
BandListStatusBar::BandListStatusBar(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    setMinimumHeight(18);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(3, 0, 3, 0);
        // The bar itself takes the mouse, so positions are counted from its left edge.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (i + 1 < kPanelCount) {
            panel->setFixedWidth(kCounterPanelWidth);
            panel->setAlignment(Qt::AlignCenter);
            layout->addWidget(panel);
        } else {
            panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(panel, 1);
        }
        m_panels[size_t(i)] = panel;
    }
    layout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
}

void BandListStatusBar::setPanelText(int panel, const QString& text) {
    // Panel numbers start at 1 and the array at 0. A number of 0 wraps to a huge index after the
    // cast, so at() throws for it.
    QLabel* label = m_panels.at(size_t(panel - 1));
    label->setText(text);
    if (panel < kPanelCount) {
        const QMargins margins = label->contentsMargins();
        const int textWidth = label->fontMetrics().horizontalAdvance(text) + margins.left() +
                              margins.right() + 2 * label->frameWidth() + 2;
        // The width is worked out afresh for each text, so a panel shrinks again after a long one,
        // down to kCounterPanelWidth.
        label->setFixedWidth(std::max(kCounterPanelWidth, textWidth));
    }
}

QString BandListStatusBar::panelText(int panel) const {
    return m_panels.at(size_t(panel - 1))->text();
}

void BandListStatusBar::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    int designX = x;
    // With a first panel 50 wide and a second 80 wide, x = 90 is 40 into the second and gives 50 +
    // 40 * 50 / 80 = 75.
    for (int i = 0; i + 1 < kPanelCount; ++i) {
        const QRect panel = m_panels[size_t(i)]->geometry();
        if (x < panel.left() || x > panel.right())
            continue;
        // Where the mouse is within the panel, on the 50-pixel panel it stands for.
        designX = i * kCounterPanelWidth + (x - panel.left()) * kCounterPanelWidth / panel.width();
        break;
    }
    // The last panel is not scaled: each pixel past its left edge counts as one, and the size grip
    // to its right counts with it.
    const QRect last = m_panels.back()->geometry();
    if (x >= last.left())
        designX = (kPanelCount - 1) * kCounterPanelWidth + (x - last.left());
    emit mouseMoved(designX);
    QFrame::mouseMoveEvent(event);
}
