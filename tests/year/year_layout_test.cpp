// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_layout.h"

#include <gtest/gtest.h>

namespace {

// Tests the year view's layout arithmetic: hidden rows by height, month columns by width and back,
// and paging through the twelve months.
TEST(YearLayout, RowsHiddenByTheWindowsHeight)
{
    const struct {
        double height;
        int hidden;
    } cases[] = {
        {8205, 2},  // the design height
        {8500, 1},  // 36.5 rows round to 36
        {8600, 0},
        {9000, 0},
        {1000, 35},  // 38 would leave no row to see
        {0, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // Tiny and zero heights both stop at 35 hidden rows rather than growing.
        EXPECT_EQ(RowOffsetMaxFor(c.height, 200), c.hidden);
    }
}

TEST(YearLayout, ColumnsByWidthAndSnappedWidth)
{
    EXPECT_EQ(MonthsPerPageFor(6405, 52, 1980), 3);
    EXPECT_EQ(MonthsPerPageFor(10083, 52, 1980), 5);
    EXPECT_EQ(MonthsPerPageFor(1000, 52, 1980), 1);
    EXPECT_EQ(SnappedWidthFor(3, 52, 1980, 40), 6124);
    // Snapping a width and measuring it again must give back the same column count.
    EXPECT_EQ(MonthsPerPageFor(SnappedWidthFor(10, 52, 1980, 40), 52, 1980), 10);
    // Pages count from 0. Twelve columns make 0 the last page, and ten columns need a second page.
    EXPECT_EQ(LastPageFor(3), 3);
    EXPECT_EQ(LastPageFor(10), 1);
    EXPECT_EQ(LastPageFor(12), 0);
}

TEST(YearLayout, AnchorMonthStepsModuloTwelve)
{
    const struct {
        int anchor, months, expected;
    } cases[] = {
        {1, 3, 4}, {11, 3, 2}, {1, -3, 10}, {3, -1, 2},
        {1, 12, 1}, {1, -13, 12}, {12, 13, 1}, {2, -25, 1}, {5, 25, 6}, {1, -14, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor << " by " << c.months);
        EXPECT_EQ(StepAnchorMonth(c.anchor, c.months), c.expected);
    }
}

}  // namespace
