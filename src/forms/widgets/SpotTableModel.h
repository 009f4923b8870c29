// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/SpotStore.h"

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// The rows of "Na pasmach teraz" for a table view: each a kept sighting with what it adds to
// the log now. The window hands it the rows in the order it chose; a click on a column's
// header sorts them by that column instead (stable: equal cells keep the window's order),
// until resetOrder().
class SpotTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        TimeColumn,
        FrequencyColumn,
        BandColumn,
        CallColumn,
        SlotColumn,
        PointsColumn,
        SpotterColumn,
        CommentColumn,
        SourceColumn,
        ColumnCount
    };

    struct Row {
        StoredSpot stored;
        QString slotsText; // "strefa 1, KL Alaska"
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows (sorted by the header's column when one was clicked).
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }
    // The row of a spot identity (call and band), or -1.
    int rowOf(const std::string& identity) const;
    std::string identityAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Rows in the view keep their place in the selection while they move.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Back to the window's order at the next setRows.
    void resetOrder() { m_sortColumn.reset(); }

private:
    QString text(const Row& row, int column) const;
    void sortRows(std::vector<Row>& rows) const;

    std::vector<Row> m_rows;
    std::optional<int> m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
