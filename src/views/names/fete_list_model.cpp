// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/fete_list_model.h"

#include "views/names/typed_date.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

const QCollator& FrenchCollator()
{
    // The collator is built once, on the first sort, and reused by every sort after it.
    static const QCollator collator(QLocale(QLocale::French, QLocale::France));
    return collator;
}

}  // namespace

FeteListModel::FeteListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles{QStringLiteral("Fête"), QStringLiteral("Sexe"), QStringLiteral("Date"),
               QStringLiteral("Date triée")}
{
}

void FeteListModel::setHits(FeteHits hits, const FirstNameSearch& source)
{
    // hitCount() reads the moved vectors, so m_order is sized after the moves; e.g. 2 built-ins
    // and 3 records give m_order 0,1,2,3,4, the search's order.
    beginResetModel();
    m_builtIns = std::move(hits.builtIns);
    m_records = std::move(hits.records);
    m_source = &source;
    m_order = std::vector<int>(std::size_t(hitCount()));
    std::iota(m_order.begin(), m_order.end(), 0);
    endResetModel();
}

void FeteListModel::clear()
{
    beginResetModel();
    m_builtIns = {};
    m_records = {};
    // With m_order empty, rowCount is 0, so hitAt is never reached with m_source null.
    m_source = nullptr;
    m_order = {};
    endResetModel();
}

int FeteListModel::hitCount() const
{
    return static_cast<int>(m_builtIns.size() + m_records.size());
}

FeteListModel::Cells FeteListModel::hitAt(int place) const
{
    const int builtIns = static_cast<int>(m_builtIns.size());
    // Places below the built-in count are built-ins; later ones are offset into m_records, e.g.
    // with 2 built-ins place 3 reads m_records[1] from the search's cache.
    if (place < builtIns) {
        const FeteRow& row = m_builtIns[std::size_t(place)];
        return {row.name, row.sex, row.day, row.month};
    }
    const NameRecord& record = m_source->record(m_records[std::size_t(place - builtIns)]);
    return {record.name, record.sex, record.day, record.month};
}

QString FeteListModel::cellText(int place, int column) const
{
    const Cells hit = hitAt(place);
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    switch (column) {
    case ColumnName: return text(hit.name);
    case ColumnSex: return text(hit.sex);
    // A day of 0 or less has no date text, though its sort key is still made from it.
    case ColumnDate: return hit.day > 0 ? ShortFrenchDate(hit.day, hit.month) : QString();
    case ColumnSortKey: return QString::fromStdString(FeteSortKey(hit.day, hit.month));
    default: return {};
    }
}

QString FeteListModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // A row is first mapped through m_order to the hit's place, so text follows the current sort.
    return cellText(m_order[std::size_t(row)], column);
}

void FeteListModel::setTitle(int column, const QString& title)
{
    // Setting the same title again emits no headerDataChanged.
    if (column < 0 || column >= ColumnCount || m_titles[column] == title)
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int FeteListModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: no item has rows under it.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int FeteListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FeteListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return text(index.row(), index.column());
}

QVariant FeteListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_titles[section];
}

Qt::ItemFlags FeteListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void FeteListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // One collation key per row, made once: comparing keys is a byte comparison, where
    // comparing the texts would collate both at every step of the sort.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_order.size());
    // Keys are indexed by place, not by row, so the comparators below compare places taken from
    // m_order.
    for (int place = 0; place < hitCount(); ++place)
        keys.push_back(FrenchCollator().sortKey(cellText(place, column)));
    const std::vector<int> before = m_order;
    const auto ascending = [&](int a, int b) {
        return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_order.begin(), m_order.end(), ascending);
    else
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return ascending(b, a); });

    const QModelIndexList persistent = persistentIndexList();
    if (!persistent.isEmpty()) {
        std::vector<int> listedAt(m_order.size());
        for (std::size_t place = 0; place < m_order.size(); ++place)
            listedAt[std::size_t(m_order[place])] = static_cast<int>(place);
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (const QModelIndex& index : persistent)
            moved.append(this->index(listedAt[std::size_t(before[std::size_t(index.row())])],
                                     index.column()));
        changePersistentIndexList(persistent, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
