// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

// A fixed text grid: heading rows and columns drawn as buttons, grid lines, no scroll bars,
// no editing, cells of one size. Texts are drawn as they are, leading blanks included, so
// right-aligned fixed-width numbers stay where their text puts them.
class TextGrid : public QTableWidget {
    Q_OBJECT
public:
    TextGrid(int rows, int columns, int fixedRows, int fixedColumns, QSize cellSize,
             QWidget* parent = nullptr);

    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;
    bool isFixedCell(int row, int column) const;

signals:
    // A press on the grid, reported after a left press has selected its cell.
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    // Enter or Space on a cell that can be selected: the keyboard's press on that cell.
    void cellActivatedByKey(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_fixedRows;
    int m_fixedColumns;
};
