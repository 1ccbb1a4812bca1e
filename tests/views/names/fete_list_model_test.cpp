// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/fete_list_model.h"

#include "engine/tables.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// A model listing rows given as they are, as the built-in feasts are.
void List(FeteListModel& model, std::vector<FeteRow> rows)
{
    static const FirstNameSearch noFile;
    FeteHits hits;
    hits.builtIns = std::move(rows);
    model.setHits(std::move(hits), noFile);
}

Names Column(const FeteListModel& model, int column)
{
    Names out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.push_back(model.index(row, column).data().toString().toStdString());
    return out;
}

TEST(FeteListModel, CellsAreTheRowsTextsInTheOrderGiven)
{
    FeteListModel model;
    List(model,
         {{"Amandine", "F", 9, 7}, {"PÂQUES (2001)", "", 15, 4}, {"Sans jour", "I", 0, 12}});
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(Column(model, 0), (Names{"Amandine", "PÂQUES (2001)", "Sans jour"}));
    EXPECT_EQ(Column(model, 1), (Names{"F", "", "I"}));
    EXPECT_EQ(Column(model, 2), (Names{"9 juil.", "15 avr.", ""}));  // no day, no date
    EXPECT_EQ(Column(model, 3), (Names{"0709", "0415", "1200"}));
    EXPECT_EQ(model.text(1, FeteListModel::ColumnName), "PÂQUES (2001)");
    EXPECT_EQ(model.text(3, FeteListModel::ColumnName), "");  // past the last row
    // Plain rows: no editing, no children, no check box.
    EXPECT_EQ(model.flags(model.index(0, 0)),
              Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    EXPECT_FALSE(model.index(0, 0).data(Qt::CheckStateRole).isValid());

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The names file's records are listed from the search's cache, after the built-in feasts.
TEST(FeteListModel, RecordsComeFromTheSearchAfterTheBuiltInFeasts)
{
    FirstNameSearch search;
    const NamesFileLoader load = [] {
        return std::optional<std::string>("Zo\xE9,F,1,1\r\nMarc,M,25,4\r\n\xC9ric,M,18,8\r\n");
    };
    const int noFeasts = 0;  // a year without built-in feasts: the file's names alone
    ASSERT_EQ(search.findHits({"*", 0, -1, -1, -1, noFeasts}, load).status, FeteSearchStatus::Done);
    FeteHits hits = search.findHits({"*r*", 0, -1, -1, -1, noFeasts}, load);  // from the cache
    ASSERT_FALSE(hits.fileRead);
    hits.builtIns.push_back({"PÂQUES (2001)", "", 15, 4});
    FeteListModel model;
    model.setHits(std::move(hits), search);
    EXPECT_EQ(Column(model, 0), (Names{"PÂQUES (2001)", "Marc", "Éric"}));
    EXPECT_EQ(Column(model, 1), (Names{"", "M", "M"}));
    EXPECT_EQ(Column(model, 2), (Names{"15 avr.", "25 avr.", "18 août"}));

    model.sort(FeteListModel::ColumnName, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, 0), (Names{"Éric", "Marc", "PÂQUES (2001)"}));
}

// Every column sorts by its text in French order; rows of equal text keep the order
// they had, so that a list sorted by date, then by sex, stays by date within each sex.
TEST(FeteListModel, SortsFrenchAndKeepsTheOrderOfEqualRows)
{
    FeteListModel model;
    List(model, {{"Zoé", "F", 1, 1}, {"Éric", "M", 25, 12}, {"élodie", "F", 9, 7},
                   {"Emile", "M", 9, 7}, {"Eric", "M", 1, 1}, {"Œdile", "F", 9, 7},
                   {"Odile", "F", 25, 12}});
    const struct {
        const char* rule;
        int column;
        Qt::SortOrder order;
        Names names;
    } steps[] = {
        {"letters first, then accents, then capitals", 0, Qt::AscendingOrder,
         {"élodie", "Emile", "Eric", "Éric", "Odile", "Œdile", "Zoé"}},
        {"descending is the reverse", 0, Qt::DescendingOrder,
         {"Zoé", "Œdile", "Odile", "Éric", "Eric", "Emile", "élodie"}},
        {"by key, equal dates in the last order", 3, Qt::AscendingOrder,
         {"Zoé", "Eric", "Œdile", "Emile", "élodie", "Odile", "Éric"}},
        {"by sex, equal codes in the last order", 1, Qt::DescendingOrder,
         {"Eric", "Emile", "Éric", "Zoé", "Œdile", "élodie", "Odile"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.rule);
        model.sort(step.column, step.order);
        EXPECT_EQ(Column(model, 0), step.names);
    }
    EXPECT_EQ(model.text(0, FeteListModel::ColumnDate), "1 janv.");  // cells follow their row
}

TEST(FeteListModel, SelectionAndCurrentRowFollowTheirRowsThroughASort)
{
    FeteListModel model;
    List(model, {{"Marc", "M", 25, 4}, {"Marie", "F", 15, 8}, {"Martine", "F", 30, 1}});
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(1, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        model.sort(FeteListModel::ColumnSortKey, order);
        SCOPED_TRACE(Column(model, 0)[0]);
        EXPECT_EQ(selection.currentIndex().data().toString(), "Marie");
        const QModelIndexList selected = selection.selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().data().toString(), "Marie");
    }
}

}  // namespace
