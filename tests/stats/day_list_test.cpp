#include "stats/day_list.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

DayListRow Row(const char* number, const char* sortedMonth, const char* month)
{
    DayListRow row;
    row[FieldNumber] = number;
    row[FieldSortedMonth] = sortedMonth;
    row[FieldMonth] = month;
    return row;
}

std::vector<std::string> Numbers(const std::vector<DayListRow>& rows)
{
    std::vector<std::string> numbers;
    for (const auto& row : rows)
        numbers.push_back(row[FieldNumber]);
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
    std::vector<DayListRow> rows = {
        Row("   1", " 2", "Février"), Row("   2", "10", "Octobre"), Row("   3", " 9", "Septembre"),
        Row("   4", " 2", "Février"),
    };
    // Sorted by their names, October would come before September and February.
    SortDayList(rows, DayListSortField(FieldMonth), true);
    EXPECT_THAT(Numbers(rows), ElementsAre("   2", "   3", "   1", "   4"));
    SortDayList(rows, DayListSortField(FieldMonth), false);
    EXPECT_THAT(Numbers(rows), ElementsAre("   1", "   4", "   3", "   2"));
    EXPECT_EQ(DayListSortField(FieldDay), FieldDay);
}

TEST(DayList, PaddedNumbersSortAsNumbers)
{
    std::vector<DayListRow> rows = {Row("  10", "", ""), Row("   9", "", ""), Row(" 100", "", "")};
    SortDayList(rows, FieldNumber, false);
    EXPECT_THAT(Numbers(rows), ElementsAre("   9", "  10", " 100"));
}
