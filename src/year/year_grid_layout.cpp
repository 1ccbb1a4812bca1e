// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_grid_layout.h"

#include "engine/day_label.h"
#include "engine/tables.h"
#include "engine/week_number.h"
#include "engine/year.h"
#include "year/week_rows.h"

#include <algorithm>

namespace {

double LeftOf(const YearGridMetrics& g, int column)
{
    // columnWidth already holds the gap to the next column, so with columnLeft 100 and columnWidth
    // 3000, column 2 starts at 6100.
    return double(g.columnLeft + g.columnWidth * column);
}

// The week numbers of a column: each on the Thursday of its week (so in the shown year),
// centred on the drawn part of the week's block of rows.
std::vector<YearWeekLabel> WeekLabels(const YearTables& t, const YearGridMetrics& g, int column, int month,
                                      int rowOffset)
{
    std::vector<YearWeekLabel> labels;
    const int length = t.MonthLengths[std::size_t(month)];
    const int q = FirstSundayOf(t.weekday(1, month));
    // Row_Day gives the day plus one, hence the minus one; a separator row gives -2, which is set
    // to 0 below.
    int f = Row_Day(1, q, rowOffset) - 1;  // the day on the first drawn row
    if (f > length)
        return labels;  // a window so short that the scroll hides every day of the month
    if (f < 0)
        f = 0;
    const int w0 = f == 0 ? 0 : t.weekday(f, month);
    int wk = -1;
    // The Thursday of f's week (Monday to Sunday); for a Sunday, that of the next week.
    for (int thursday = f + 4 - w0; thursday <= length; thursday += 7) {
        const int r = Week_Row(thursday, q, rowOffset);
        if (r < 0)
            continue;
        // Only the first label's number is looked up: every Thursday of a month lies in the shown
        // year's ISO weeks, so the later ones count on from it.
        if (wk < 0)
            wk = WeekNumberOf(t, t.dayOfYear(DayNumberOf(thursday, month, t.Year)));
        double s = 0;
        // s moves the label, in rows, to the middle of the week's drawn days. A week cut by the
        // month's end moves up: with length 30 and Thursday 29, s = -1, the middle of Monday 26 to
        // Friday 30. A week cut at the top moves down: for a month whose 1st is a Wednesday,
        // Thursday 2 gets s = 1, the middle of days 1 to 5.
        if (thursday - f > 2)
            s = length - thursday > 2 ? 0 : (length - thursday - 3) / 2.0;
        else
            s = (f - thursday + 3) / 2.0;
        const int digits = int(std::to_string(wk).size());
        const int points = g.weekNumberPoints;
        // Each digit moves the text left by 5 twips per point. y is the Thursday's row top moved
        // by s rows, then 10 twips per point up and 80 down.
        labels.push_back({g.columnLeft + g.columnWidth * column + g.moonDx + 750 - 5.0 * digits * points,
                          (s + 1 + r) * g.rowHeight + g.titleTop - 10.0 * points + 80, wk,
                          " " + std::to_string(wk)});
        ++wk;
    }
    return labels;
}

}  // namespace

YearGridLayout LayOutYearGrid(const YearTables& t, const YearGridMetrics& g, int firstMonth, int columns,
                              int rowOffset)
{
    YearGridLayout layout;
    layout.metrics = g;
    layout.rowOffset = rowOffset;
    const double frameWidth = g.columnWidth - g.columnGap;
    // A page that would run past December is cut: firstMonth 11 with 3 columns gives 2.
    columns = std::min(columns, 13 - firstMonth);
    for (int c = 0; c < columns; ++c) {
        const int m = firstMonth + c;
        const double left = LeftOf(g, c);
        // The frame covers the 36 rows a month can take, less those scrolled away, plus a tenth of
        // a row.
        YearGridColumn column{m, std::string(MonthNames[std::size_t(m)]),
                              {left, double(g.titleTop), frameWidth + 20, double(YearGridTitleHeight)},
                              {left, double(g.titleTop + g.rowHeight), frameWidth, (36.1 - rowOffset) * g.rowHeight},
                              {}};
        if (g.displayOptions & YearGridShowWeeks)
            column.weeks = WeekLabels(t, g, c, m, rowOffset);
        layout.columns.push_back(std::move(column));

        const int q = FirstSundayOf(t.weekday(1, m));
        for (int d = 1; d <= t.MonthLengths[std::size_t(m)]; ++d) {
            const int r = Week_Row(d, q, rowOffset);
            if (r < 0)
                continue;  // scrolled away
            YearGridDay day;
            // Visible row 0 stands one row below the titles' top, where the frame starts.
            const double top = (r + 1) * g.rowHeight + g.titleTop;
            day.box = {left, top, frameWidth, double(g.rowHeight)};
            day.day = DayNumberOf(d, m, t.Year);
            const int flags = t.flags(d, m);
            day.marks = MarksOfFlags(flags);
            day.moonPhase = t.phase(d, m);
            day.color = Day_Color(flags);
            day.column = c;
            // Adding back the offset keeps a day's row the same whatever the scroll.
            day.row = r + 1 + rowOffset;
            day.dayOfMonth = d;
            day.textX = left - 1.9 * g.moonDx;
            day.textY = top;
            day.weekday = std::string(WeekdayNames[std::size_t(t.weekday(d, m))].substr(0, 2));
            day.label = Day_Label(t.DayNames[d][m], 1);
            day.sunday = t.weekday(d, m) == 0;
            layout.cells.push_back(std::move(day));
        }
    }
    // Days were added column by column, so the stable sort by row keeps the columns' order within
    // each row.
    std::stable_sort(layout.cells.begin(), layout.cells.end(),
                     [](const YearGridDay& a, const YearGridDay& b) { return a.row < b.row; });
    return layout;
}

const YearGridDay* DayRowAt(const YearGridLayout& layout, LayoutPoint point)
{
    for (const YearGridDay& cell : layout.cells) {
        TwipsBox row = cell.box;
        // Widened by the gap, a click between two columns picks the day on its left; the first
        // cell holding the point is returned.
        row.width += layout.metrics.columnGap;
        if (row.contains(point.x, point.y))
            return &cell;
    }
    return nullptr;
}
