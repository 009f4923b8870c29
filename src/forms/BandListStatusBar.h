#pragma once

#include "bandlist/BandListStatusHint.h"

#include <QFrame>
#include <array>

class QLabel;

// The band list's status bar: the counter panels (kCounterPanelWidth pixels) with centred text and
// a fourth panel taking the rest. Its hint follows the mouse over the panels.
class BandListStatusBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPanelCount = kCounterPanelCount + 1;

    explicit BandListStatusBar(QWidget* parent = nullptr);

    // Panels are numbered 1..4.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

signals:
    // The mouse moved to horizontal position x over the bar.
    void mouseMoved(int x);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<QLabel*, kPanelCount> m_panels{};
};
