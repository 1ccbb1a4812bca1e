// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month/month_grid.h"

#include "engine/tables.h"

WeekIndex WeekIndexOf(DayNumber n)
{
    return FloorToInt((n + 4) / 7.0);
}

DayNumber MondayOf(WeekIndex w)
{
    return 7 * w - 4;
}

WeekIndex FirstWeekOfMonth(int month, int year)
{
    return WeekIndexOf(DayNumberOf(1, month, year));
}

TwipsPoint CellOrigin(const MonthGridGeometry& grid, GridCell cell)
{
    return {grid.x0 + cell.column * grid.w, grid.y0 + cell.row * grid.h};
}

GridCell CellAt(const MonthGridGeometry& grid, double x, double y)
{
    return {FloorToInt((x - grid.x0) / grid.w), FloorToInt((y - grid.y0) / grid.h)};
}

DayNumber DayOfCell(WeekIndex firstWeek, GridCell cell)
{
    return MondayOf(firstWeek + cell.row) + cell.column;
}

std::optional<GridCell> CellOfDay(WeekIndex firstWeek, DayNumber n)
{
    const DayNumber k = n - MondayOf(firstWeek);  // 0..41 on the grid
    if (k < 0 || k >= MonthGridRows * MonthGridColumns)
        return std::nullopt;
    return GridCell{k % MonthGridColumns, k / MonthGridColumns};
}

MonthTitle TitleOf(WeekIndex firstWeek, int shownMonth)
{
    const DayNumber monday = MondayOf(firstWeek);
    if (shownMonth != 0)
        return {shownMonth, DateOfDayNumber(monday + 7).year};
    const CivilDate fourthRow = DateOfDayNumber(monday + 21);
    return {fourthRow.month, fourthRow.year};
}

std::string MonthCaption(const MonthTitle& title, int yearViewYear)
{
    std::string caption(MonthNames[title.month]);
    if (title.year != yearViewYear)
        caption += ' ' + std::to_string(title.year);
    return caption;
}

bool RowShowsWeekNumber(int row, DayNumber monday, int shownMonth)
{
    return shownMonth == 0 || row == 0 || DateOfDayNumber(monday).month == shownMonth;
}

namespace {

bool IsShowable(MonthPage page)
{
    return IsWorkingYear(page.year) && page.monthIndex >= 0 && page.monthIndex <= 11;
}

std::optional<MonthPage> Checked(MonthPage from, MonthPage to)
{
    if (!IsShowable(from) || !IsShowable(to))
        return std::nullopt;
    return to;
}

} // namespace

std::optional<MonthPage> NextMonthPage(MonthPage page)
{
    if (page.monthIndex >= 11)
        return Checked(page, {page.year + 1, 0});
    return Checked(page, {page.year, page.monthIndex + 1});
}

std::optional<MonthPage> PreviousMonthPage(MonthPage page)
{
    if (page.monthIndex <= 0)
        return Checked(page, {page.year - 1, 11});
    return Checked(page, {page.year, page.monthIndex - 1});
}

std::optional<MonthPage> NextYearPage(MonthPage page)
{
    return Checked(page, {page.year + 1, page.monthIndex});
}

std::optional<MonthPage> PreviousYearPage(MonthPage page)
{
    return Checked(page, {page.year - 1, page.monthIndex});
}

int IllustrationAfterClickBeside(int mode)
{
    return mode == 1 ? 0 : 1;
}

int IllustrationAfterBiorhythmKey(int mode)
{
    return (mode & 2) ^ 2;
}
