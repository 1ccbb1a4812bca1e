// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_grid_moves.h"

#include "year/week_rows.h"

#include <algorithm>

DayNumber MovedDay(DayNumber from, GridMove move)
{
    const CivilDate date = DateOfDayNumber(from);
    DayNumber to = from;
    switch (move) {
    case GridMove::PreviousDay: to = from - 1; break;
    case GridMove::NextDay: to = from + 1; break;
    case GridMove::PreviousWeek: to = from - 7; break;
    case GridMove::NextWeek: to = from + 7; break;
    case GridMove::MonthStart: to = DayNumberOf(1, date.month, date.year); break;
    case GridMove::MonthEnd: to = DayNumberOf(MonthLength(date.year, date.month), date.month, date.year); break;
    }
    // A target that IsInWorkingRange rejects leaves the day where it was.
    return IsInWorkingRange(to) ? to : from;
}

int GridRowOf(DayNumber day)
{
    const CivilDate date = DateOfDayNumber(day);
    const int firstSunday = FirstSundayOf(WeekdayOf(DayNumberOf(1, date.month, date.year)));
    // Week_Row counts from 0 with nothing scrolled, hence the +1: when the 1st is a Sunday, day 2
    // is on row 3, after the separator.
    return Week_Row(date.day, firstSunday, 0) + 1;
}

int RowsShownFor(double innerHeight, int titleTop, int rowHeight)
{
    // The first row stands one row below the titles' top.
    const int rows = FloorToInt((innerHeight - titleTop) / rowHeight) - 1;
    // At least one row is reported, even for a window shorter than the titles.
    return std::max(rows, 1);
}

int RowOffsetShowing(int row, int rowOffset, int rowOffsetMax, int rowsShown)
{
    int offset = rowOffset;
    if (row <= offset)
        offset = row - 1;
    else if (row > offset + rowsShown)
        offset = row - rowsShown;
    // The view moves as little as it can: rowsShown 20, offset 0 and row 25 give offset 5.
    return std::clamp(offset, 0, std::max(rowOffsetMax, 0));
}
