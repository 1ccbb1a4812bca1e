// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the keyboard moves through the year grid: the day a key leads to, and the scroll
// that brings that day's row into a window too short for the 36 rows.

#include "engine/day_numbers.h"

enum class GridMove {
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    MonthStart,  // the first day of the day's month
    MonthEnd,    // its last day
};

// The day that `move` leads to from `from`; `from` itself when that day lies outside
// 1583..5000, so the keys stop at the calendar's ends.
DayNumber MovedDay(DayNumber from, GridMove move);

// The grid row of a day, 1..36: its day of the month plus the empty rows after the
// Sundays before it (year/week_rows.h).
int GridRowOf(DayNumber day);

// The grid rows that a window shows below the month titles, its inner height and the
// grid's measures in twips: at least 1.
int RowsShownFor(double innerHeight, int titleTop, int rowHeight);

// The rows to scroll away at the top so that grid row `row` is seen among the
// `rowsShown` drawn rows: `rowOffset` when it is seen already, otherwise the nearest
// offset that shows it, within 0..rowOffsetMax.
int RowOffsetShowing(int row, int rowOffset, int rowOffsetMax, int rowsShown);
