// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/SpotTableModel.h"

#include "cluster/SpotIdentity.h"
#include "core/Band.h"
#include "forms/widgets/ListWidgets.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// Feeds a table view with kept sightings, one row each, and keeps them in the order in force. New
// rows pass through sortRows before they replace the old ones, so a column chosen through sort()
// still applies after a refresh. Cell texts come from text(), which serves both display and the
// ordering of text columns, while numeric columns are compared by value. A row is recognised
// across a reordering by its identity of call and band, which sort() uses to move the view's
// persistent indexes.
QString frequencyText(double kilohertz) {
    return QString::number(kilohertz, 'f', 1);
}

// Indexed by the Column enum, so the titles must stand in the enum's order. A column added without
// a title here would get an empty heading, not a compile error.
const std::array<QString, SpotTableModel::ColumnCount> kTitles{QStringLiteral("Czas"),
                                                               QStringLiteral("kHz"),
                                                               QStringLiteral("Pasmo"),
                                                               QStringLiteral("Znak"),
                                                               QStringLiteral("Strefa / podmiot"),
                                                               QStringLiteral("Pkt"),
                                                               QStringLiteral("Zgłaszający"),
                                                               QStringLiteral("Komentarz"),
                                                               QStringLiteral("Źródło")};

} // namespace

// Sorting comes first, so the view never sees an unsorted state. The reset invalidates persistent
// indexes; a caller that wants a row again finds it with rowOf.
void SpotTableModel::setRows(std::vector<Row> rows) {
    sortRows(rows);
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// A linear scan that builds each row's identity afresh; the first match wins.
int SpotTableModel::rowOf(const std::string& identity) const {
    for (int row = 0; row < int(m_rows.size()); ++row)
        if (identityAt(row) == identity)
            return row;
    return -1;
}

std::string SpotTableModel::identityAt(int row) const {
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    const StoredSpot& stored = m_rows[size_t(row)].stored;
    return spotIdentity(stored.sighting.call, stored.place.band);
}

// A valid parent means a cell, and cells of a flat table have no children.
int SpotTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpotTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString SpotTableModel::text(const Row& row, int column) const {
    const Sighting& sighting = row.stored.sighting;
    switch (column) {
    case TimeColumn:
        return latin(sighting.time);
    case FrequencyColumn:
        return frequencyText(sighting.frequencyKhz);
    case BandColumn:
        return latin(bandName(row.stored.value.band));
    case CallColumn:
        return latin(sighting.call);
    case SlotColumn:
        return row.slotsText;
    case PointsColumn:
        return QString::number(row.stored.value.points());
    case SpotterColumn:
        return spotText(sighting.spotter);
    case CommentColumn:
        return spotText(sighting.comment);
    case SourceColumn:
        return sighting.source;
    default:
        return {};
    }
}

QVariant SpotTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::TextAlignmentRole: {
        const bool number = index.column() == FrequencyColumn || index.column() == PointsColumn;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole:
        if (index.column() == CallColumn) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant SpotTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return kTitles[size_t(section)];
}

// With no column chosen the rows stay in the order they came in.
void SpotTableModel::sortRows(std::vector<Row>& rows) const {
    if (!m_sortColumn)
        return;
    const int column = *m_sortColumn;
    const bool numeric =
        column == FrequencyColumn || column == BandColumn || column == PointsColumn;
    // Compares stored values, not the shown text: as text "10100.0" would come before "7010.0".
    // Frequencies that both show as 14025.0, such as 14025.01 and 14025.04, are still told apart.
    const auto number = [column](const Row& row) -> double {
        if (column == FrequencyColumn)
            return row.stored.sighting.frequencyKhz;
        return column == BandColumn ? row.stored.value.band : row.stored.value.points();
    };
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        // Descending swaps the operands instead of negating the result, so equal rows still
        // compare as equal and the stable sort keeps their order. Negating would call each of two
        // equal rows less than the other, which std::stable_sort does not allow.
        const Row& first = descending ? b : a;
        const Row& second = descending ? a : b;
        if (numeric)
            return number(first) < number(second);
        return text(first, column).localeAwareCompare(text(second, column)) < 0;
    });
}

void SpotTableModel::sort(int column, Qt::SortOrder order) {
    // A column out of range, such as -1, leaves both the rows and the earlier choice alone.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // Must precede the reading of the persistent indexes, because selections are turned into such
    // indexes in answer to this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Taken before sorting, since the old row numbers mean nothing afterwards.
    std::vector<std::string> identities;
    identities.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        identities.push_back(identityAt(index.row()));
    // Starts from the rows as they stand, so ties keep the order of the previous sort.
    sortRows(m_rows);
    std::unordered_map<std::string, int> rowByIdentity;
    // emplace keeps the first row of an identity, the same one rowOf would return.
    for (int row = 0; row < int(m_rows.size()); ++row)
        rowByIdentity.emplace(identityAt(row), row);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype at = 0; at < before.size(); ++at) {
        const auto found = rowByIdentity.find(identities[size_t(at)]);
        // Only the row changes; the column is carried over from the old index.
        after.push_back(found == rowByIdentity.end() ? QModelIndex()
                                                     : index(found->second, before[at].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
