// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month/month_cells_layout.h"

#include "engine/day_label.h"
#include "engine/week_number.h"
#include "engine/year.h"

namespace {

constexpr Rgb White = RgbOf(255, 255, 255);
constexpr Rgb LightGrey = RgbOf(225, 225, 225);

}  // namespace

MonthCellsLayout LayOutMonthCells(WeekIndex firstWeek, int shownMonth, const MonthGridGeometry& grid,
                                  const YearTablesSource& tablesFor)
{
    MonthCellsLayout layout;
    layout.title = TitleOf(firstWeek, shownMonth);
    for (int r = 0; r < MonthGridRows; ++r) {
        const DayNumber monday = DayOfCell(firstWeek, {0, r});
        MonthRow& row = layout.rows[std::size_t(r)];
        row.monday = monday;
        if (RowShowsWeekNumber(r, monday, shownMonth)) {
            const auto year = tablesFor(DateOfDayNumber(monday).year);
            row.weekNumber = WeekNumberOf(*year, year->dayOfYear(monday));
        }
        for (int c = 0; c < MonthGridColumns; ++c) {
            const DayNumber n = DayOfCell(firstWeek, {c, r});
            const CivilDate date = DateOfDayNumber(n);
            if (shownMonth != 0 && date.month != shownMonth)
                continue;
            const auto tables = tablesFor(date.year);
            const YearTables& year = *tables;
            const int flags = year.flags(date.day, date.month);
            MonthCell cell;
            cell.origin = CellOrigin(grid, {c, r});
            cell.box = {double(cell.origin.x - MonthCellBoxOffset), double(cell.origin.y - MonthCellBoxOffset),
                        double(grid.w - MonthCellGapAcross), double(grid.h - MonthCellGapDown)};
            cell.day = n;
            cell.marks = MarksOfFlags(flags);
            cell.moonPhase = year.phase(date.day, date.month);
            cell.color = Day_Color(flags);
            cell.row = r;
            cell.column = c;
            cell.dayOfMonth = date.day;
            cell.ground = date.month == layout.title.month ? White : LightGrey;
            cell.feasts = year.DayNames[date.day][date.month];
            cell.label = Day_Label(cell.feasts, 1);
            cell.dayOfYear = year.dayOfYear(n);
            cell.daysLeft = year.daysLeft(cell.dayOfYear);
            layout.cells.push_back(std::move(cell));
        }
    }
    return layout;
}
