// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_grid_moves.h"

#include <gtest/gtest.h>

namespace {

// Tests the year grid's pure helpers on day, month and year triples. MovedDay is checked through a
// DayNumberOf and DateOfDayNumber round trip, GridRowOf by grid row, and RowsShownFor and
// RowOffsetShowing by vertical scroll. Each case runs under a SCOPED_TRACE naming its input.
struct Date {
    int day, month, year;
};

DayNumber Day(const Date& d)
{
    return DayNumberOf(d.day, d.month, d.year);
}

// Covers crossings of months and years and both sides of the leap rule: 2000 has 29 February and
// 1900 only 28. At the range's ends, 1 January 1583 and 31 December 5000, a move that would leave
// the range keeps the day. For example, 28 December 5000 plus a week would fall in 5001.
TEST(YearGridMoves, KeysLeadToTheNextDayWeekAndMonthEnds)
{
    const struct {
        Date from;
        GridMove move;
        Date to;
    } cases[] = {
        {{15, 4, 2001}, GridMove::NextDay, {16, 4, 2001}},
        {{15, 4, 2001}, GridMove::PreviousDay, {14, 4, 2001}},
        {{30, 4, 2001}, GridMove::NextDay, {1, 5, 2001}},
        {{31, 12, 2001}, GridMove::NextDay, {1, 1, 2002}},
        {{1, 1, 2001}, GridMove::PreviousDay, {31, 12, 2000}},
        {{15, 4, 2001}, GridMove::PreviousWeek, {8, 4, 2001}},
        {{15, 4, 2001}, GridMove::NextWeek, {22, 4, 2001}},
        {{28, 2, 2001}, GridMove::NextWeek, {7, 3, 2001}},
        {{3, 1, 2001}, GridMove::PreviousWeek, {27, 12, 2000}},
        {{15, 4, 2001}, GridMove::MonthStart, {1, 4, 2001}},
        {{15, 4, 2001}, GridMove::MonthEnd, {30, 4, 2001}},
        {{15, 2, 2000}, GridMove::MonthEnd, {29, 2, 2000}},
        {{15, 2, 1900}, GridMove::MonthEnd, {28, 2, 1900}},
        {{1, 4, 2001}, GridMove::MonthStart, {1, 4, 2001}},
        // The calendar's ends hold the day where it is.
        {{1, 1, 1583}, GridMove::PreviousDay, {1, 1, 1583}},
        {{3, 1, 1583}, GridMove::PreviousWeek, {3, 1, 1583}},
        {{31, 12, 5000}, GridMove::NextDay, {31, 12, 5000}},
        {{28, 12, 5000}, GridMove::NextWeek, {28, 12, 5000}},
        {{1, 1, 1583}, GridMove::MonthEnd, {31, 1, 1583}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.day << '/' << c.from.month << '/' << c.from.year << " move "
                                        << int(c.move));
        const CivilDate to = DateOfDayNumber(MovedDay(Day(c.from), c.move));
        EXPECT_EQ(to, (CivilDate{c.to.day, c.to.month, c.to.year}));
    }
}

// A day's row is its day of the month plus the Sundays before it. For 31 July 2001, Sundays fall
// on the 1st, 8th, 15th, 22nd and 29th, giving 31 + 5 = 36. A Sunday adds no row to itself, so 7
// January 2001 stays on row 7.
TEST(YearGridMoves, GridRowsCountTheEmptyRowAfterEachSunday)
{
    const struct {
        Date day;
        int row;
    } cases[] = {
        {{1, 1, 2001}, 1},    // a Monday
        {{3, 1, 2001}, 3},
        {{7, 1, 2001}, 7},    // the first Sunday
        {{8, 1, 2001}, 9},
        {{31, 1, 2001}, 35},
        {{1, 4, 2001}, 1},    // a Sunday
        {{2, 4, 2001}, 3},
        {{30, 4, 2001}, 35},
        {{31, 7, 2001}, 36},  // five Sundays before it: the lowest row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day.day << '/' << c.day.month);
        EXPECT_EQ(GridRowOf(Day(c.day)), c.row);
    }
}

TEST(YearGridMoves, RowsShownBelowTheTitles)
{
    EXPECT_EQ(RowsShownFor(7830, 630, 200), 35);  // row 35 ends on the window's edge
    EXPECT_EQ(RowsShownFor(7829, 630, 200), 34);
    EXPECT_EQ(RowsShownFor(8205, 630, 200), 36);
    EXPECT_EQ(RowsShownFor(700, 630, 200), 1);    // too short: still one row
}

// Visible rows run from offset + 1 to offset + shown. A row below them moves the offset to row -
// shown (31 - 30 = 1), and a row above moves it to row - 1 (5 - 1 = 4). The result is held within
// 0 and offsetMax, so row 36 with 30 shown gives 5, not 6.
TEST(YearGridMoves, ScrollsJustEnoughToShowTheRow)
{
    const struct {
        int row, offset, offsetMax, shown, expected;
    } cases[] = {
        {10, 0, 5, 30, 0},  // seen
        {30, 0, 5, 30, 0},
        {31, 0, 5, 30, 1},
        {35, 0, 5, 30, 5},
        {36, 0, 5, 30, 5},  // the offset stays within what the height hides
        {20, 5, 5, 30, 5},
        {5, 5, 5, 30, 4},
        {1, 5, 5, 30, 0},
        {36, 0, 0, 36, 0},
        {36, 3, 35, 1, 35},  // one row shown
        {2, 35, 35, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " offset " << c.offset);
        EXPECT_EQ(RowOffsetShowing(c.row, c.offset, c.offsetMax, c.shown), c.expected);
    }
}

}  // namespace
