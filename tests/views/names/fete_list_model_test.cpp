#include "views/names/fete_list_model.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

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
    model.setRows({{"Amandine", "F", 9, 7}, {"PÂQUES (2001)", "", 15, 4}, {"Sans jour", "I", 0, 12}});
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

    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(FeteListModel, TitlesAndTheirChange)
{
    FeteListModel model;
    const Names titles = {"Fête", "Sexe", "Date", "Date triée"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString().toStdString(),
                  titles[std::size_t(column)]);
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    model.setTitle(FeteListModel::ColumnName, QStringLiteral("Fête     [3]"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Fête     [3]");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 0);
}

// Every column sorts by its text in French order; rows of equal text keep the order
// they had, so that a list sorted by date, then by sex, stays by date within each sex.
TEST(FeteListModel, SortsFrenchAndKeepsTheOrderOfEqualRows)
{
    FeteListModel model;
    model.setRows({{"Zoé", "F", 1, 1}, {"Éric", "M", 25, 12}, {"élodie", "F", 9, 7},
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
    model.setRows({{"Marc", "M", 25, 4}, {"Marie", "F", 15, 8}, {"Martine", "F", 30, 1}});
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
