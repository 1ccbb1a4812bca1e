// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/day_list.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

DayListRow Row(int number, int month)
{
    DayListRow row;
    row.number = number;
    row.month = month;
    row.weekday = 1;
    return row;
}

std::vector<std::string> Numbers(const std::vector<DayListRow>& rows)
{
    std::vector<std::string> numbers;
    for (const auto& row : rows)
        numbers.push_back(TextsOf(row)[FieldNumber]);
    return numbers;
}

}  // namespace

TEST(DayList, ColumnTitles)
{
    EXPECT_EQ(DayListFieldOfTitle("N°"), FieldNumber);
    EXPECT_EQ(DayListFieldOfTitle("Mois trié"), FieldSortedMonth);
    EXPECT_EQ(DayListFieldOfTitle("Typ"), FieldType);
    EXPECT_EQ(DayListFieldOfTitle("mois"), std::nullopt);
    EXPECT_EQ(DayListFieldOfTitle(""), std::nullopt);
}

TEST(DayList, MonthsSortInCalendarOrder)
{
    std::vector<DayListRow> rows = {Row(1, 2), Row(2, 10), Row(3, 9), Row(4, 2)};
    // Sorted by their names, October would come before September and February.
    SortDayList(rows, DayListSortField(FieldMonth), true);
    EXPECT_THAT(Numbers(rows), ElementsAre("   2", "   3", "   1", "   4"));
    SortDayList(rows, DayListSortField(FieldMonth), false);
    EXPECT_THAT(Numbers(rows), ElementsAre("   1", "   4", "   3", "   2"));
    EXPECT_EQ(DayListSortField(FieldDay), FieldDay);
}

TEST(DayList, PaddedNumbersSortAsNumbers)
{
    std::vector<DayListRow> rows = {Row(10, 1), Row(9, 1), Row(100, 1)};
    SortDayList(rows, FieldNumber, false);
    EXPECT_THAT(Numbers(rows), ElementsAre("   9", "  10", " 100"));
}

// The unpadded fields sort by their texts, as the list view compares them.
TEST(DayList, UnpaddedNumbersSortAsTexts)
{
    std::vector<DayListRow> rows = {Row(1, 1), Row(2, 1), Row(3, 1)};
    rows[0].dayOfYear = 10;
    rows[1].dayOfYear = 9;
    rows[2].dayOfYear = 100;
    SortDayList(rows, FieldDayOfYear, false);
    EXPECT_THAT(Numbers(rows), ElementsAre("   1", "   3", "   2"));
}
