// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month/month_cells_layout.h"

#include "control_table_check.h"

#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "month/month_view_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// The window's cells: text origins 1200 twips apart across and 950 down from (400, 1310).
const MonthGridGeometry Grid{400, 1310, 1200, 950};

struct MonthCellsLayoutTest : ::testing::Test {
    // Every year computed on its own, with 15 April 2001 as today.
    YearTablesSource tables = [this](int year) {
        ++asked[year];
        return std::make_shared<const YearTables>(ComputeYear(year, {Region::Metropole, {15, 4, 2001}}));
    };
    std::map<int, int> asked;
};

const MonthCell* Find(const MonthCellsLayout& layout, DayNumber n)
{
    for (const MonthCell& cell : layout.cells)
        if (cell.day == n)
            return &cell;
    return nullptr;
}

TEST_F(MonthCellsLayoutTest, EasterSunday2001InAprilsSheet)
{
    const MonthCellsLayout layout = LayOutMonthCells(FirstWeekOfMonth(4, 2001), 4, Grid, tables);
    EXPECT_EQ(layout.title, (MonthTitle{4, 2001}));
    ASSERT_EQ(layout.cells.size(), 30u);
    // Sunday 1 April ends the first row; Sunday 15 April the third.
    const MonthCell* easter = Find(layout, DayNumberOf(15, 4, 2001));
    ASSERT_NE(easter, nullptr);
    EXPECT_EQ(easter->row, 2);
    EXPECT_EQ(easter->column, 6);
    EXPECT_EQ(easter->origin, (TwipsPoint{400 + 6 * 1200, 1310 + 2 * 950}));
    EXPECT_EQ(easter->box, (TwipsBox{400 + 6 * 1200 - 50, 1310 + 2 * 950 - 50, 1200 - 40, 950 - 80}));
    EXPECT_EQ(easter->dayOfMonth, 15);
    EXPECT_EQ(easter->dayOfYear, 105);
    EXPECT_EQ(easter->daysLeft, 260);
    EXPECT_EQ(easter->marks & (MarkRest | MarkToday), MarkRest | MarkToday);
    EXPECT_EQ(easter->color, Day_Color(DF_REST | DF_TODAY));
    EXPECT_EQ(easter->ground, RgbOf(255, 255, 255));
    EXPECT_EQ(easter->label, Day_Label(easter->feasts, 1));
    EXPECT_FALSE(easter->feasts.empty());
}

struct SheetCase {
    const char* what;
    int month;
    int year;
    int shownMonth;        // 0: week mode
    std::size_t cells;
    int lastRowWithDays;   // in the shown month
};

// Month mode shows the month's days only; week mode all 42, the other months' days on
// light grey. The sheets at both ends of the calendar reach into 1582 and 5001.
TEST_F(MonthCellsLayoutTest, EveryDayOnItsWeekRowAndWeekDayColumn)
{
    const SheetCase cases[] = {
        {"a leap February", 2, 2000, 2, 29, 4},
        {"a February of four full weeks", 2, 2010, 2, 28, 3},
        {"August 2026 spans six weeks", 8, 2026, 8, 31, 5},
        {"January 1583 from December 1582, on six weeks", 1, 1583, 0, 42, 5},
        {"December 5000 into January 5001", 12, 5000, 0, 42, 4},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WeekIndex first = FirstWeekOfMonth(c.month, c.year);
        const MonthCellsLayout layout = LayOutMonthCells(first, c.shownMonth, Grid, tables);
        ASSERT_EQ(layout.cells.size(), c.cells);
        int lastRow = -1;
        for (const MonthCell& cell : layout.cells) {
            const CivilDate date = DateOfDayNumber(cell.day);
            EXPECT_EQ(cell.day, MondayOf(first) + 7 * cell.row + cell.column);
            EXPECT_EQ(cell.column, (WeekdayOf(cell.day) + 6) % 7);
            EXPECT_EQ(cell.dayOfMonth, date.day);
            EXPECT_EQ(cell.ground, date.month == c.month ? RgbOf(255, 255, 255) : RgbOf(225, 225, 225));
            EXPECT_EQ(cell.dayOfYear + cell.daysLeft, DayNumberOf(31, 12, date.year) - DayNumberOf(1, 1, date.year) + 1);
            if (date.month == c.month)
                lastRow = cell.row;
        }
        EXPECT_EQ(lastRow, c.lastRowWithDays);
    }
    EXPECT_GT(asked[1582], 0);
    EXPECT_GT(asked[5001], 0);
}

// Week mode numbers every row; month mode the first row and those whose Monday is in the
// month. Numbers follow each other, and start again at 1 in a new ISO year.
TEST_F(MonthCellsLayoutTest, WeekNumbersOfTheRows)
{
    const MonthCellsLayout weeks = LayOutMonthCells(FirstWeekOfMonth(12, 2026), 0, Grid, tables);
    for (std::size_t r = 1; r < weeks.rows.size(); ++r) {
        const int previous = weeks.rows[r - 1].weekNumber;
        EXPECT_TRUE(weeks.rows[r].weekNumber == previous + 1 || weeks.rows[r].weekNumber == 1) << r;
    }
    EXPECT_EQ(weeks.rows[0].weekNumber, 49);  // Monday 30 November 2026

    // August 2026: its 1st is a Saturday, so the row of Monday 27 July keeps its number.
    const MonthCellsLayout august = LayOutMonthCells(FirstWeekOfMonth(8, 2026), 8, Grid, tables);
    EXPECT_EQ(august.rows[0].weekNumber, 31);
    EXPECT_EQ(august.rows[5].weekNumber, 36);  // Monday 31 August
    const MonthCellsLayout july = LayOutMonthCells(FirstWeekOfMonth(7, 2026), 7, Grid, tables);
    EXPECT_EQ(july.rows[5].weekNumber, 0);     // Monday 3 August is not July's
}

// A point finds the cell whose box it is in; the ground between boxes finds none. Read
// out, the days come in date order.
TEST_F(MonthCellsLayoutTest, CellAtAndReadingOrder)
{
    const MonthCellsLayout layout = LayOutMonthCells(FirstWeekOfMonth(8, 2026), 0, Grid, tables);
    std::set<DayNumber> seen;
    for (const MonthCell& cell : layout.cells) {
        const MonthCell* found = CellAt(layout, {cell.box.left + 10, cell.box.bottom() - 1});
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->day, cell.day);
        EXPECT_EQ(CellAt(layout, {cell.box.right() + 20, cell.box.top + 10}), nullptr);
        EXPECT_EQ(CellAt(layout, {cell.box.left + 10, cell.box.bottom() + 40}), nullptr);
        seen.insert(cell.day);
    }
    EXPECT_EQ(seen.size(), 42u);
    const auto order = ReadingOrder(layout);
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(order[k]->day, MondayOf(FirstWeekOfMonth(8, 2026)) + DayNumber(k));
}

// The month view is 9405 x 7035 twips; each week number stands beside its row of cells.
TEST(MonthViewControls, InsideTheWindowAndWeekNumbersBesideTheirRows)
{
    ExpectControlsInside(MonthViewControls, 9405, 7035);
    const MonthGridGeometry screen{800, 1310, 1200, 950};  // the window's GridMetrics
    for (int r = 0; r < MonthGridRows; ++r) {
        const TwipsBox week = PlaceOf(MonthViewControls, "AffSem" + std::to_string(r)).box;
        const TwipsPoint first = CellOrigin(screen, {0, r});
        EXPECT_LT(week.right(), first.x - MonthCellBoxOffset) << r;
        EXPECT_LT(std::abs(week.top - first.y), screen.h / 2) << r;
    }
}

}  // namespace
