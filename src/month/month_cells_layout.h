// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The month view's six rows of day cells laid out, lengths in twips.

#include "engine/day_cells.h"
#include "month/month_grid.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct YearTables;

// Between neighbouring cells' boxes: 40 twips across, 80 down; a box starts 50 twips
// above and left of its cell's text origin.
inline constexpr int MonthCellBoxOffset = 50;
inline constexpr int MonthCellGapAcross = 40;
inline constexpr int MonthCellGapDown = 80;

struct MonthCell : DayCell {
    int row = 0;            // 0..5
    int column = 0;         // 0 Monday .. 6 Sunday
    TwipsPoint origin;      // where the day number starts
    int dayOfMonth = 0;
    Rgb ground = 0;         // white in the titles' month, light grey around it
    std::string label;      // the first of its feasts or saint
    std::string feasts;     // the whole label cell, which names its icon
    int dayOfYear = 0;
    int daysLeft = 0;       // in its year
};

struct MonthRow {
    DayNumber monday = 0;
    int weekNumber = 0;     // ISO 8601; 0 when the row does not show it
};

struct MonthCellsLayout {
    MonthTitle title;
    std::array<MonthRow, MonthGridRows> rows{};
    // The cells shown, row by row, Monday to Sunday; in month mode only the month's days.
    std::vector<MonthCell> cells;
};

// The tables of a year: the rows may reach into the years before and after.
using YearTablesSource = std::function<std::shared_ptr<const YearTables>(int year)>;

// Six rows from week firstWeek; shownMonth 0 in week mode, else the month 1..12 shown.
MonthCellsLayout LayOutMonthCells(WeekIndex firstWeek, int shownMonth, const MonthGridGeometry& grid,
                                  const YearTablesSource& tablesFor);
