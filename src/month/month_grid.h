// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <cstdint>
#include <optional>
#include <string>

// The month view shows six rows of seven cells, Monday to Sunday. Rows are weeks: the
// week whose Monday is day g has the index (g + 4) / 7, so that the week of any day n is
// Int((n + 4) / 7) and the Monday of week w is 7w - 4.

using WeekIndex = std::int32_t;

// The first rows the view accepts: the week of 1 January 1583 (Monday 27 December 1582)
// to the week of 1 December 5000 (whose six rows reach into January 5001).
inline constexpr WeekIndex FirstWeekShown = 82597;
inline constexpr WeekIndex LastWeekShown = 260936;

inline constexpr int MonthGridRows = 6;
inline constexpr int MonthGridColumns = 7;

WeekIndex WeekIndexOf(DayNumber n);
DayNumber MondayOf(WeekIndex w);
inline bool IsShowableFirstWeek(WeekIndex w)
{
    return w >= FirstWeekShown && w <= LastWeekShown;
}

// The week that holds the 1st of a month (month 1..12), the first row of that month.
WeekIndex FirstWeekOfMonth(int month, int year);

// The cells' layout in twips: the text origin of the first cell and the steps across
// and down. Cell (column c, row r) has its origin at (x0 + c·w, y0 + r·h).
struct MonthGridGeometry {
    int x0 = 0;
    int y0 = 0;
    int w = 1;
    int h = 1;
};

struct GridCell {
    int column = 0;  // 0 Monday .. 6 Sunday; negative left of the grid
    int row = 0;     // 0..5; negative above the grid
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct TwipsPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

TwipsPoint CellOrigin(const MonthGridGeometry& grid, GridCell cell);

// The cell under a point in twips, rounded down on both axes; not bounded to the grid.
GridCell CellAt(const MonthGridGeometry& grid, double x, double y);

// The day of a cell when the first row is week firstWeek (any cell, also off the grid).
DayNumber DayOfCell(WeekIndex firstWeek, GridCell cell);

// The cell that shows day n, or none when n is not on the six rows.
std::optional<GridCell> CellOfDay(WeekIndex firstWeek, DayNumber n);

// The month and year named in the view's titles. shownMonth is 0 in week mode, else the
// month 1..12 shown in month mode.
struct MonthTitle {
    int month = 0;  // 1..12
    int year = 0;
    friend bool operator==(const MonthTitle&, const MonthTitle&) = default;
};

// Month mode: shownMonth, in the year of the second row's Monday (which lies in that
// month). Week mode: the month of the fourth row's Monday.
MonthTitle TitleOf(WeekIndex firstWeek, int shownMonth);

// The window's caption: the month's name, and its year when the year view shows another.
std::string MonthCaption(const MonthTitle& title, int yearViewYear);

// Whether row `row`, whose Monday is `monday`, shows its week number: every row in week
// mode (shownMonth 0); in month mode the first row and the rows whose Monday lies in the
// shown month.
bool RowShowsWeekNumber(int row, DayNumber monday, int shownMonth);

// The month in the titles and the navigation that moves it. monthIndex is 0 for January.
struct MonthPage {
    int year = 0;
    int monthIndex = 0;
    friend bool operator==(const MonthPage&, const MonthPage&) = default;
};

// The month or year before or after; none where it would leave January 1583 ..
// December 5000 (or when the page itself is outside that range).
std::optional<MonthPage> NextMonthPage(MonthPage page);
std::optional<MonthPage> PreviousMonthPage(MonthPage page);
std::optional<MonthPage> NextYearPage(MonthPage page);
std::optional<MonthPage> PreviousYearPage(MonthPage page);

// IllustrationMode after a click beside the days: icons on (1) from any other mode, off
// (0) when they were on; biorhythms are left either way.
int IllustrationAfterClickBeside(int mode);
// IllustrationMode after F7: biorhythms (2) on, or off (0) when they were on.
int IllustrationAfterBiorhythmKey(int mode);
