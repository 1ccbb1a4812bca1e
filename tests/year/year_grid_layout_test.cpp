// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_grid_layout.h"

#include "control_table_check.h"

#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "year/year_view_controls.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The window's measures: columns 1980 twips apart (40 of gap) from x = 52, rows 200 high
// under titles at y = 630.
YearGridMetrics Screen(int displayOptions = YearGridShowFrames)
{
    return {52, 630, 300, 570, -100, 100, 1980, 200, 40, 8, displayOptions};
}

struct YearGridLayoutTest : ::testing::Test {
};

const YearGridDay* Find(const YearGridLayout& layout, DayNumber n)
{
    for (const YearGridDay& cell : layout.cells)
        if (cell.day == n)
            return &cell;
    return nullptr;
}

TEST_F(YearGridLayoutTest, EasterSunday2001StandsOnItsRowWithItsMarks)
{
    const YearTables t = ComputeYear(2001, {Region::Metropole, {15, 4, 2001}});
    const YearGridLayout layout = LayOutYearGrid(t, Screen(), 4, 3, 0);
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_EQ(layout.columns[0].name, "Avril");

    // 1 April 2001 is a Sunday: rows 1 (the 1st), 2 (empty), 3..9 (2..8), 10 (empty),
    // 11..17 (9..15).
    const YearGridDay* easter = Find(layout, DayNumberOf(15, 4, 2001));
    ASSERT_NE(easter, nullptr);
    EXPECT_EQ(easter->row, 17);
    EXPECT_EQ(easter->column, 0);
    EXPECT_EQ(easter->box, (TwipsBox{52, 630 + 17 * 200, 1940, 200}));
    EXPECT_EQ(easter->dayOfMonth, 15);
    EXPECT_EQ(easter->weekday, "Di");
    EXPECT_TRUE(easter->sunday);
    EXPECT_EQ(easter->marks & (MarkRest | MarkToday), MarkRest | MarkToday);
    EXPECT_EQ(easter->color, Day_Color(DF_REST | DF_TODAY));
    EXPECT_EQ(easter->label, Day_Label(t.DayNames[15][4], 1));
    EXPECT_EQ(easter->moonPhase, t.phase(15, 4));

    // 15 May 2001, a Tuesday, in the second column.
    const YearGridDay* may = Find(layout, DayNumberOf(15, 5, 2001));
    ASSERT_NE(may, nullptr);
    EXPECT_EQ(may->column, 1);
    EXPECT_EQ(may->box.left, 52 + 1980);
    EXPECT_EQ(may->marks & MarkToday, 0u);
    EXPECT_FALSE(may->sunday);
}

// Every day of every month once, on the rows of the week-row rule: a row per day and an
// empty one after each Sunday, in the first and last years of the calendar and a leap year.
TEST_F(YearGridLayoutTest, EveryDayOnceOnItsRowAndAnEmptyRowAfterEachSunday)
{
    for (int year : {1583, 2000, 2001, 5000}) {
        const YearTables t = ComputeYear(year, CalendarContext{});
        const YearGridLayout layout = LayOutYearGrid(t, Screen(), 1, 12, 0);
        ASSERT_EQ(int(layout.cells.size()), t.dayCount()) << year;
        for (int m = 1; m <= 12; ++m) {
            int expectedRow = 0;
            for (int d = 1; d <= t.MonthLengths[std::size_t(m)]; ++d) {
                SCOPED_TRACE(testing::Message() << d << "/" << m << "/" << year);
                const YearGridDay* cell = Find(layout, DayNumberOf(d, m, year));
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->column, m - 1);
                EXPECT_EQ(cell->row, ++expectedRow);
                EXPECT_EQ(cell->sunday, WeekdayOf(cell->day) == 0);
                if (cell->sunday)
                    ++expectedRow;
            }
            EXPECT_LE(expectedRow, 37);
        }
    }
    const YearGridLayout leap = LayOutYearGrid(ComputeYear(2000, CalendarContext{}), Screen(), 2, 1, 0);
    EXPECT_NE(Find(leap, DayNumberOf(29, 2, 2000)), nullptr);
    const YearGridLayout common = LayOutYearGrid(ComputeYear(2001, CalendarContext{}), Screen(), 2, 1, 0);
    EXPECT_EQ(common.cells.size(), 28u);
}

// Painted row by row, left to right: the moon glyph of one row may cover the row above,
// never the reverse.
TEST_F(YearGridLayoutTest, CellsComeRowByRowLeftToRight)
{
    const YearGridLayout layout = LayOutYearGrid(ComputeYear(2026, CalendarContext{}), Screen(), 1, 6, 0);
    for (std::size_t k = 1; k < layout.cells.size(); ++k) {
        const YearGridDay& a = layout.cells[k - 1];
        const YearGridDay& b = layout.cells[k];
        EXPECT_TRUE(a.row < b.row || (a.row == b.row && a.column < b.column)) << k;
    }
}

TEST_F(YearGridLayoutTest, ScrolledRowsAreLeftOutAndTheRestMovesUp)
{
    const YearTables t = ComputeYear(2001, CalendarContext{});
    const YearGridLayout full = LayOutYearGrid(t, Screen(), 7, 3, 0);
    for (int offset : {1, 10, 35}) {
        const YearGridLayout scrolled = LayOutYearGrid(t, Screen(), 7, 3, offset);
        std::size_t kept = 0;
        for (const YearGridDay& cell : full.cells) {
            const YearGridDay* moved = Find(scrolled, cell.day);
            EXPECT_EQ(moved != nullptr, cell.row > offset) << offset;
            if (!moved)
                continue;
            ++kept;
            EXPECT_EQ(moved->row, cell.row);
            EXPECT_EQ(moved->box.top, cell.box.top - offset * 200);
        }
        EXPECT_EQ(kept, scrolled.cells.size());
        EXPECT_EQ(scrolled.columns[0].frame.height, (36.1 - offset) * 200);
    }
}

TEST_F(YearGridLayoutTest, APageEndsWithDecember)
{
    const YearGridLayout layout = LayOutYearGrid(ComputeYear(2001, CalendarContext{}), Screen(), 10, 6, 0);
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_EQ(layout.columns.back().month, 12);
    EXPECT_EQ(layout.cells.size(), 31u + 30 + 31);
}

// The 4 January always lies in week 1, whatever the year starts with.
TEST_F(YearGridLayoutTest, WeekNumbersOnlyWhenAskedAndJanuaryStartsWithWeekOne)
{
    for (int year : {1583, 2000, 2021, 5000}) {
        const YearTables t = ComputeYear(year, CalendarContext{});
        EXPECT_TRUE(LayOutYearGrid(t, Screen(), 1, 1, 0).columns[0].weeks.empty());
        const auto weeks = LayOutYearGrid(t, Screen(YearGridShowWeeks), 1, 1, 0).columns[0].weeks;
        ASSERT_FALSE(weeks.empty()) << year;
        EXPECT_EQ(weeks.front().week, 1) << year;
        EXPECT_EQ(weeks.front().text, " 1");
        for (std::size_t k = 1; k < weeks.size(); ++k) {
            EXPECT_EQ(weeks[k].week, weeks[k - 1].week + 1);
            EXPECT_GT(weeks[k].y, weeks[k - 1].y);
        }
    }
}

// A point finds the day whose bar it is on; the gap between columns and the empty row
// after a Sunday find none. Read out, the days come in date order.
TEST_F(YearGridLayoutTest, CellAtAndReadingOrder)
{
    const YearGridLayout layout = LayOutYearGrid(ComputeYear(2001, CalendarContext{}), Screen(), 4, 3, 0);
    for (const YearGridDay& cell : layout.cells) {
        const YearGridDay* found = CellAt(layout, {cell.box.left + 1, cell.box.top + 100});
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->day, cell.day);
        EXPECT_EQ(CellAt(layout, {cell.box.right(), cell.box.top + 100}), nullptr);  // the gap
    }
    EXPECT_EQ(CellAt(layout, {100, 630 + 2 * 200 + 100}), nullptr);  // after Sunday 1 April
    EXPECT_EQ(CellAt(layout, {100, 630 + 100}), nullptr);             // the title row

    const auto order = ReadingOrder(layout);
    ASSERT_EQ(order.size(), 30u + 31 + 30);
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(order[k]->day, DayNumberOf(1, 4, 2001) + DayNumber(k));
}

// A click picks the day of the row it falls on, from the column's left edge to the next
// column's: the gap after a bar included. April to June 2001, two rows scrolled away: the
// first drawn row, at y = 830, holds Monday 2 April (Sunday 1 and its empty row are gone).
TEST_F(YearGridLayoutTest, DayRowAtTakesTheGapAfterTheBar)
{
    const YearGridLayout layout = LayOutYearGrid(ComputeYear(2001, CalendarContext{}), Screen(), 4, 3, 2);
    const struct {
        const char* rule;
        double x, y;
        std::optional<CivilDate> day;
    } cases[] = {
        {"the first drawn row's left edge", 52, 830, CivilDate{2, 4, 2001}},
        {"just left of the first column", 51.9, 830, std::nullopt},
        {"the last twip of the bar", 52 + 1939.9, 830, CivilDate{2, 4, 2001}},
        {"the gap after the bar", 52 + 1960, 1029.9, CivilDate{2, 4, 2001}},
        {"the next column's left edge", 52 + 1980, 830, CivilDate{3, 5, 2001}},
        {"the titles' row", 100, 829.9, std::nullopt},
        {"Sunday 8 April", 100, 830 + 6 * 200, CivilDate{8, 4, 2001}},
        {"the empty row after it", 100, 830 + 7 * 200, std::nullopt},
        {"Monday 9 April", 100, 830 + 8 * 200, CivilDate{9, 4, 2001}},
        {"below the last day of April", 100, 830 + 33 * 200, std::nullopt},
        {"right of the page", 52 + 3 * 1980, 830, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const YearGridDay* found = DayRowAt(layout, {c.x, c.y});
        if (!c.day) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->day, DayNumberOf(c.day->day, c.day->month, c.day->year));
    }
}

// The cell that shows a day: none for a day scrolled away or off the page.
TEST_F(YearGridLayoutTest, CellShowingADay)
{
    const YearGridLayout layout = LayOutYearGrid(ComputeYear(2001, CalendarContext{}), Screen(), 4, 3, 2);
    const YearGridDay* may31 = CellShowing(layout, DayNumberOf(31, 5, 2001));
    ASSERT_NE(may31, nullptr);
    EXPECT_EQ(may31->dayOfMonth, 31);
    EXPECT_EQ(may31->column, 1);
    EXPECT_EQ(CellShowing(layout, DayNumberOf(1, 4, 2001)), nullptr);  // scrolled away
    EXPECT_EQ(CellShowing(layout, DayNumberOf(1, 7, 2001)), nullptr);  // the next page
    EXPECT_EQ(CellShowing(layout, DayNumber(-1)), nullptr);  // no day
}

// The year view is designed 6405 x 8205 twips; its page buttons stand either side of
// the year box.
TEST(YearViewControls, InsideTheWindowWithTheYearBoxBetweenItsButtons)
{
    ExpectControlsInside(YearViewControls, 6405, 8205);
    const TwipsBox year = PlaceOf(YearViewControls, "Annee").box;
    EXPECT_LE(PlaceOf(YearViewControls, "Page_Precedente").box.right(), year.left + 20);
    EXPECT_GE(PlaceOf(YearViewControls, "Page_Suivante").box.left, year.right() - 20);
}

}  // namespace
