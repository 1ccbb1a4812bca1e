// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "names/fete_search.h"

#include <QAbstractTableModel>

#include <string_view>
#include <vector>

// The rows of the first-name list, as the list view shows them: name, sex code, date
// ("9 juil.", empty for no day) and the hidden sort key ("0709"). The rows are the hits of
// a search, the names file's by their place in the search's cache, turned into text only
// when a view asks: a list of half a million names costs a few numbers a name.
// sort() orders a column's text as a French reader expects: letters first, accents and
// capitals only between otherwise equal texts, so that Éric comes before Zoé and élodie
// beside Élodie.
class FeteListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnSex = 1, ColumnDate = 2, ColumnSortKey = 3, ColumnCount };

    explicit FeteListModel(QObject* parent = nullptr);

    // Replaces the rows by the hits that source found, listed in their order: the
    // built-in feasts, then the records. source must outlive the rows and read no file
    // again while they are listed.
    void setHits(FeteHits hits, const FirstNameSearch& source);
    void clear();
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
    struct Cells {
        std::string_view name;
        std::string_view sex;
        int day = 0;
        int month = 0;
    };
    // The hit at a place in the search's order.
    Cells hitAt(int place) const;
    QString cellText(int place, int column) const;
    int hitCount() const;

    std::vector<FeteRow> m_builtIns;
    std::vector<int> m_records;  // places in m_source's cache
    const FirstNameSearch* m_source = nullptr;
    std::vector<int> m_order;    // the places of the hits, as listed
    QString m_titles[ColumnCount];
};
