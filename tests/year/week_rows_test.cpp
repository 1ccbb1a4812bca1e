// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/week_rows.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The grid row (from 1) of each day, laid out one by one: a row per day and an empty row
// after each Sunday. Day d is a Sunday when d = q, q + 7, ...
std::array<int, 32> rowsOf(int length, int q)
{
    std::array<int, 32> rows{};
    int row = 0;
    for (int d = 1; d <= length; ++d) {
        rows[std::size_t(d)] = ++row;
        if ((d - q) % 7 == 0)
            ++row;
    }
    return rows;
}

TEST(WeekRows, FirstSundayFromTheWeekdayOfTheFirst)
{
    EXPECT_EQ(FirstSundayOf(0), 1);  // the 1st is a Sunday
    EXPECT_EQ(FirstSundayOf(1), 7);  // a Monday
    EXPECT_EQ(FirstSundayOf(6), 2);  // a Saturday
}

TEST(WeekRows, WeekRowAndRowDayAgreeForEveryShapeAndOffset)
{
    for (int length = 28; length <= 31; ++length) {
        for (int q = 1; q <= 7; ++q) {
            const std::array<int, 32> rows = rowsOf(length, q);
            for (int off = 0; off <= 37; ++off) {
                SCOPED_TRACE(testing::Message() << "length " << length << " q " << q << " off " << off);
                for (int d = 1; d <= length; ++d)
                    ASSERT_EQ(Week_Row(d, q, off), rows[std::size_t(d)] - 1 - off) << "day " << d;
                for (int r = 1; r <= 36; ++r) {
                    int expected = 0;
                    for (int d = 1; d <= length; ++d) {
                        if (rows[std::size_t(d)] - off == r)
                            expected = d;
                    }
                    const int day = Row_Day(r, q, off) - 1;
                    if (expected != 0)
                        ASSERT_EQ(day, expected) << "row " << r;
                    else
                        ASSERT_TRUE(day < 1 || day > length) << "row " << r << " gives " << day;
                }
            }
        }
    }
}

TEST(WeekRows, LongestMonthsFillThirtySixRows)
{
    // A 31-day month whose 1st is a Sunday (q = 1) or a Saturday (q = 2) ends on row 36;
    // every other shape earlier.
    for (int q = 1; q <= 7; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(Week_Row(31, q, 0) + 1 == 36, q <= 2);
        EXPECT_LE(Week_Row(31, q, 0) + 1, 36);
    }
    // A January whose 1st is a Sunday: row 1 the 1st, row 2 empty, row 3 the 2nd.
    EXPECT_EQ(Row_Day(1, 1, 0) - 1, 1);
    EXPECT_EQ(Row_Day(2, 1, 0), -1);
    EXPECT_EQ(Row_Day(3, 1, 0) - 1, 2);
    // Scrolled by 2: grid row 3 is the first drawn row.
    EXPECT_EQ(Week_Row(2, 1, 2), 0);
    EXPECT_LT(Week_Row(1, 1, 2), 0);
}

}  // namespace
