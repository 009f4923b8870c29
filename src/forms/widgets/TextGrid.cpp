// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/TextGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a cell's text from a small left margin without eliding it: the grid texts carry
// their own alignment in leading blanks and must not lose characters to "…".
class PlainTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell without calling the base class: background, then text, then the focus
    // frame. initStyleOption fills the option with the item's own text, font and background first.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;

        painter->save();
        // A selection hides the item's own background. A cell with neither is not filled here.
        if (selected)
            painter->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
        else if (opt.backgroundBrush.style() != Qt::NoBrush)
            painter->fillRect(opt.rect, opt.backgroundBrush);
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(opt.rect.adjusted(1, 0, -1, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.text);
        // The keyboard's cell stays visible after the selection is cleared.
        if (opt.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(opt.palette.color(group, QPalette::Text), 1, Qt::DotLine));
            // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence -2 on
            // the far sides against 1 on the near ones. In a cell 50 wide, pixels 0 to 49, the
            // frame runs from 1 to 48.
            painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }
};

} // namespace

// Creates an item for each cell at once, which setCellText and cellText rely on, as they use
// item() without a null check. The widget's size is then fixed to the cells, so nothing needs
// scrolling.
TextGrid::TextGrid(int rows, int columns, int fixedRows, int fixedColumns, QSize cellSize,
                   QWidget* parent)
    : QTableWidget(rows, columns, parent), m_fixedRows(fixedRows), m_fixedColumns(fixedColumns) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lowers the style's minimum section size, so that small cells can have the size asked for.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(cellSize.width());
    verticalHeader()->setDefaultSectionSize(cellSize.height());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Reached with Tab as well, so the grid can be worked without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new PlainTextDelegate(this));
    // Without tracking, moves would arrive only while a button is held, and mouseMoved would miss
    // plain hovering. The viewport is the widget that receives the mouse here.
    viewport()->setMouseTracking(true);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            if (isFixedCell(row, column)) {
                // Headings are enabled but not selectable; keyPressEvent tests this flag to keep
                // them from being activated.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(row, column, item);
        }
    }
    // The frame takes its width on both sides: 4 columns of 50 with a frame of 1 give 202.
    const int frame = 2 * frameWidth();
    setFixedSize(columns * cellSize.width() + frame, rows * cellSize.height() + frame);
}

// Either condition is enough: with one fixed row and one fixed column, (0, 3) and (2, 0) are
// headings and (1, 1) is the first ordinary cell.
bool TextGrid::isFixedCell(int row, int column) const {
    return row < m_fixedRows || column < m_fixedColumns;
}

// The cell must lie inside the grid, since item() returns null outside it.
void TextGrid::setCellText(int row, int column, const QString& text) {
    item(row, column)->setText(text);
}

QString TextGrid::cellText(int row, int column) const {
    return item(row, column)->text();
}

void TextGrid::mousePressEvent(QMouseEvent* event) {
    // Only the left button selects a cell, as in the grids this program's users know.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    // Sent for every button, so after a press other than the left one the current cell may not be
    // the one under the mouse. The position is in viewport coordinates.
    emit mousePressed(event->button(), event->position().toPoint());
}

void TextGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableWidget::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint());
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const QTableWidgetItem* cell = currentItem();
    // An activating key on a selectable cell ends here, so the base class does not act on it too.
    // On a heading, or with no current cell, it goes on to the base class.
    if (activates && cell && cell->flags().testFlag(Qt::ItemIsSelectable)) {
        emit cellActivatedByKey(cell->row(), cell->column());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TextGrid::focusInEvent(QFocusEvent* event) {
    // The keyboard starts on the first cell with a number, not on a heading.
    const QTableWidgetItem* cell = currentItem();
    // NoUpdate moves the current cell without selecting it, so gaining focus highlights nothing.
    // It comes before the base call, which would pick a current cell itself if there were none.
    if (!cell || isFixedCell(cell->row(), cell->column()))
        setCurrentCell(m_fixedRows, m_fixedColumns, QItemSelectionModel::NoUpdate);
    QTableWidget::focusInEvent(event);
}
