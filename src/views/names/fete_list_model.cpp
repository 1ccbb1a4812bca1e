#include "views/names/fete_list_model.h"

#include "views/names/typed_date.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

const QCollator& FrenchCollator()
{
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

void FeteListModel::setRows(std::vector<FeteRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_order = std::vector<int>(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    endResetModel();
}

QString FeteListModel::cellText(const FeteRow& row, int column) const
{
    switch (column) {
    case ColumnName: return QString::fromStdString(row.name);
    case ColumnSex: return QString::fromStdString(row.sex);
    case ColumnDate: return row.day > 0 ? ShortFrenchDate(row.day, row.month) : QString();
    case ColumnSortKey: return QString::fromStdString(FeteSortKey(row.day, row.month));
    default: return {};
    }
}

QString FeteListModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return cellText(m_rows[std::size_t(m_order[std::size_t(row)])], column);
}

void FeteListModel::setTitle(int column, const QString& title)
{
    if (column < 0 || column >= ColumnCount || m_titles[column] == title)
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int FeteListModel::rowCount(const QModelIndex& parent) const
{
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
    keys.reserve(m_rows.size());
    for (const FeteRow& row : m_rows)
        keys.push_back(FrenchCollator().sortKey(cellText(row, column)));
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
