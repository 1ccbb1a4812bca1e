#pragma once

#include "names/fete_search.h"

#include <QAbstractTableModel>

#include <vector>

// The rows of the first-name list, as the list view shows them: name, sex code, date
// ("9 juil.", empty for no day) and the hidden sort key ("0709"). The rows are kept as
// the search gave them and turned into text only when a view asks, so that a list of half
// a million names costs little more than the search's own rows. sort() orders every
// column's text as a French reader expects: letters first, accents and capitals only
// between otherwise equal texts, so that Éric comes before Zoé and élodie beside Élodie.
class FeteListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnSex = 1, ColumnDate = 2, ColumnSortKey = 3, ColumnCount };

    explicit FeteListModel(QObject* parent = nullptr);

    // Replaces the rows, listed in the order given.
    void setRows(std::vector<FeteRow> rows);
    // The text of a cell, row in the order listed.
    QString text(int row, int column) const;
    // The title of a column ("Fête     [12]" for the name column after a search).
    void setTitle(int column, const QString& title);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A stable sort: rows of equal text keep their order, as with a list sorted before by
    // another column. The selection and the current row follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString cellText(const FeteRow& row, int column) const;

    std::vector<FeteRow> m_rows;  // in the search's order
    std::vector<int> m_order;     // the rows of m_rows as listed
    QString m_titles[ColumnCount];
};
