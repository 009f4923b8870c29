/*
 * Lays out a row of sunken labels as a status bar and reports where the mouse is over it. The
 * constructor makes the labels once and keeps them in an array, which the text methods index with
 * panel numbers from 1. The labels let mouse events through to the frame, whose move handler sends
 * the horizontal position on as a signal.
 */
#include "forms/BandListStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSizeGrip>

BandListStatusBar::BandListStatusBar(QWidget* parent) : QFrame(parent) {
    // Without tracking, moves would arrive only while a button is held down.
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
    // A number outside 1 to kPanelCount throws std::out_of_range; 0 wraps to a huge index and
    // throws as well.
    m_panels.at(size_t(panel - 1))->setText(text);
}

QString BandListStatusBar::panelText(int panel) const {
    return m_panels.at(size_t(panel - 1))->text();
}

void BandListStatusBar::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint().x());
    QFrame::mouseMoveEvent(event);
}
