// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "core/Band.h"
#include "core/Score.h"

#include <QWidget>

class LogDocument;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class TextGrid;

// The main window's score of the open log: the grid of zones and entities per band, the
// totals, the verified points and the filter of which entries count. It follows the
// document's table and the filter; a press or Enter on a zones or entities number asks for
// that band's list.
class ScoreView : public QWidget {
    Q_OBJECT
public:
    ScoreView(const LogDocument& document, QWidget* parent);

    // Recomputes the grid, totals and verified points from the table and the filter.
    void przeliczanie_danych();
    // The verified points before any log was scored.
    void showInitialVerifiedPoints();

    // Checks the filter's radio button as a click would, recomputing when it changes.
    void selectScoreFilter(ScoreFilter filter);
    ScoreFilter checkedScoreFilter() const;

    // The score-grid cell a press selected: band row 1..5 and column (1 zones, 3 entities).
    // Both are 0 again as soon as the mouse moves over the grid.
    int selectedBand() const { return m_selectedBand; }
    int selectedColumn() const { return m_selectedColumn; }

    // A line of the window's own below the verified points, at the bottom right.
    void addFootnote(QWidget* footnote);

    // Controls, named as the program's other windows and tests know them.
    TextGrid* StringGrid1 = nullptr; // score grid
    TextGrid* StringGrid2 = nullptr; // totals grid
    QLabel* Label1 = nullptr;        // "Zweryfikowane punkty:"
    QLabel* Label2 = nullptr;        // verified points
    QGroupBox* GroupBox1 = nullptr;  // "Zestawienie"
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

signals:
    // The band list of a band, shown modally.
    void bandListRequested(Band band, SlotKind kind);

private:
    void createGrids();
    void createFilter();
    void createLayout();
    void showHeadings();

    void StringGrid1SelectCell();
    void StringGrid1MouseMove(QPoint position);
    void StringGrid1MouseDown(Qt::MouseButton button, QPoint position);
    void StringGrid1KeyActivate(int row, int column);
    void requestBandList(int band, int column);
    void RadioButtonClick();
    void showCheckedFilter();
    QRadioButton* radioButton(ScoreFilter filter) const;

    const LogDocument& m_document;
    QVBoxLayout* m_right = nullptr;
    int m_selectedBand = 0;
    int m_selectedColumn = 0;
};
