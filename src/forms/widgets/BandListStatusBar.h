// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListStatusHint.h"

#include <QFrame>
#include <array>

class QLabel;

// The band list's status bar: three counter panels of at least 50 pixels, each wide enough
// for its text ("340/395"), with centred text and a fourth panel taking the rest. Its hint
// follows the mouse over the panels.
class BandListStatusBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPanelCount = kCounterPanelCount + 1;

    explicit BandListStatusBar(QWidget* parent = nullptr);

    // Panels are numbered 1..4.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    const QLabel* panel(int panel) const { return m_panels.at(size_t(panel - 1)); }

signals:
    // The mouse moved over the bar, at x as counted on panels of 50 pixels each, so a
    // position keeps naming the same panel however wide the panels have grown.
    void mouseMoved(int x);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<QLabel*, kPanelCount> m_panels{};
};
