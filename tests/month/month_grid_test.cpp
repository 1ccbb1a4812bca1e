// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month/month_grid.h"

#include <gtest/gtest.h>

namespace {

// The day numbers of the calendar's first and last days. LimitsOfTheShownWeeks ties them to
// FirstWeekShown and LastWeekShown, so any change to the day numbering must move them together.
constexpr DayNumber Jan1st1583 = 578180;
constexpr DayNumber Dec31st5000 = 1826578;

TEST(WeekIndex, LimitsOfTheShownWeeks)
{
    // The first shown week is the one holding 1 January 1583, and its Monday lies in 1582.
    EXPECT_EQ(WeekIndexOf(Jan1st1583), FirstWeekShown);
    EXPECT_EQ(DateOfDayNumber(MondayOf(FirstWeekShown)), (CivilDate{27, 12, 1582}));
    // Subtracting 30 from 31 December reaches 1 December of the same year.
    EXPECT_EQ(WeekIndexOf(Dec31st5000 - 30), LastWeekShown);  // 1 December 5000
    // 1 December 5000 is a Monday; its six rows end on Thursday 11 January 5001.
    EXPECT_EQ(DateOfDayNumber(MondayOf(LastWeekShown)), (CivilDate{1, 12, 5000}));
    // Adding 41 to the first Monday gives the 42nd cell, the last of six rows of seven.
    EXPECT_EQ(DateOfDayNumber(MondayOf(LastWeekShown) + 41), (CivilDate{11, 1, 5001}));
    // Only the closed range from FirstWeekShown to LastWeekShown is accepted, and the week just
    // outside each end is rejected.
    EXPECT_FALSE(IsShowableFirstWeek(FirstWeekShown - 1));
    EXPECT_TRUE(IsShowableFirstWeek(FirstWeekShown));
    EXPECT_TRUE(IsShowableFirstWeek(LastWeekShown));
    EXPECT_FALSE(IsShowableFirstWeek(LastWeekShown + 1));
}

TEST(WeekIndex, EveryDayLiesInTheWeekOfItsMonday)
{
    // Covers every day from a week before 1583 to a week after 5000, about 1.25 million days.
    // ASSERT stops at the first wrong day instead of flooding the output.
    for (DayNumber n = Jan1st1583 - 7; n <= Dec31st5000 + 7; ++n) {
        const DayNumber monday = MondayOf(WeekIndexOf(n));
        // WeekdayOf gives 1 for Monday, so a week index always maps to a Monday.
        ASSERT_EQ(WeekdayOf(monday), 1) << n;
        // Each day must fall 0 to 6 days after the Monday of its week.
        ASSERT_TRUE(n - monday >= 0 && n - monday <= 6) << n;
    }
}

TEST(WeekIndex, FirstWeekOfAMonthHoldsItsFirstDay)
{
    const struct {
        const char* rule;
        int month, year;
        CivilDate monday;
    } cases[] = {
        {"1 February 2010 is a Monday", 2, 2010, {1, 2, 2010}},
        {"1 January 2005 is a Saturday", 1, 2005, {27, 12, 2004}},
        {"1 May 2010 is a Saturday", 5, 2010, {26, 4, 2010}},
        {"1 August 2010 is a Sunday", 8, 2010, {26, 7, 2010}},
        {"January 1583", 1, 1583, {27, 12, 1582}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The first week starts on the 1st when the 1st is a Monday, otherwise on the Monday
        // before. Saturday 1 January 2005 goes back five days to 27 December 2004.
        EXPECT_EQ(DateOfDayNumber(MondayOf(FirstWeekOfMonth(c.month, c.year))), c.monday);
    }
}

// Grid origin at (800, 1310), with cells 1200 twips wide and 950 high.
const MonthGridGeometry Grid{800, 1310, 1200, 950};

TEST(MonthGridCells, OriginsAndHitTest)
{
    // The origin is grid origin plus column times width and row times height. Cell {6, 5} gives
    // (8000, 6060).
    EXPECT_EQ(CellOrigin(Grid, {0, 0}), (TwipsPoint{800, 1310}));
    EXPECT_EQ(CellOrigin(Grid, {6, 5}), (TwipsPoint{800 + 6 * 1200, 1310 + 5 * 950}));

    const struct {
        const char* rule;
        double x, y;
        GridCell cell;
    } cases[] = {
        {"the first cell's origin", 800, 1310, {0, 0}},
        {"one twip left of and above the grid is negative", 799, 1309, {-1, -1}},
        {"the frame drawn 50 twips left of the origin belongs to the cell before", 750, 1400, {-1, 0}},
        {"the last twip of a cell", 1999, 2259, {0, 0}},
        {"the next cell across and down", 2000, 2260, {1, 1}},
        {"right of the seventh column", 800 + 7 * 1200, 1310, {7, 0}},
        {"below the sixth row", 800, 1310 + 6 * 950, {0, 6}},
    };
    // Each coordinate is floored after subtracting the origin. 1999 gives 1199/1200, which is 0.
    // 2000 gives 1. 799 gives -1, not 0, so the result is floored, not truncated. Points beyond
    // the grid give columns 7 or rows 6 unclamped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CellAt(Grid, c.x, c.y), c.cell);
    }
}

TEST(MonthGridCells, DaysOfCellsAndCellsOfDays)
{
    const WeekIndex feb2010 = FirstWeekOfMonth(2, 2010);
    const DayNumber feb1st = DayNumberOf(1, 2, 2010);
    // The day is the first Monday plus 7 times the row plus the column. {6, 3} is 27 days on, 28
    // February. A column of -1 is accepted and gives 31 January.
    EXPECT_EQ(DayOfCell(feb2010, {0, 0}), feb1st);
    EXPECT_EQ(DayOfCell(feb2010, {6, 3}), DayNumberOf(28, 2, 2010));
    EXPECT_EQ(DayOfCell(feb2010, {0, 4}), DayNumberOf(1, 3, 2010));
    EXPECT_EQ(DayOfCell(feb2010, {-1, 0}), DayNumberOf(31, 1, 2010));

    const struct {
        const char* rule;
        DayNumber day;
        std::optional<GridCell> cell;
    } cases[] = {
        {"the day before the first row", feb1st - 1, std::nullopt},
        {"the first cell", feb1st, GridCell{0, 0}},
        {"a Sunday ends its row", feb1st + 6, GridCell{6, 0}},
        {"a Monday starts the next row", feb1st + 7, GridCell{0, 1}},
        {"the last cell", feb1st + 41, GridCell{6, 5}},
        {"the day after the last row", feb1st + 42, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The inverse of DayOfCell. It gives nullopt for any day outside the 42 days that start on
        // the first Monday.
        EXPECT_EQ(CellOfDay(feb2010, c.day), c.cell);
    }
}

TEST(MonthTitles, MonthAndYearNamed)
{
    const struct {
        const char* rule;
        CivilDate firstMonday;
        int shownMonth;
        MonthTitle title;
    } cases[] = {
        {"month mode, February 2010", {1, 2, 2010}, 2, {2, 2010}},
        {"month mode, the first row in the year before", {27, 12, 2010}, 1, {1, 2011}},
        {"month mode, January 1583 starts in 1582", {27, 12, 1582}, 1, {1, 1583}},
        {"week mode names the fourth row's month", {27, 12, 2004}, 0, {1, 2005}},
        {"week mode, fourth Monday still in December", {29, 11, 2004}, 0, {12, 2004}},
        {"week mode, the last accepted rows", {1, 12, 5000}, 0, {12, 5000}},
    };
    // In month mode the title is the shown month, in the year it is displayed for. Week mode names
    // the month of the fourth row's Monday. 27 December 2004 plus 21 days is 17 January 2005, so
    // the title is January. 29 November 2004 plus 21 days is 20 December, so the title is
    // December.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const DayNumber monday =
            DayNumberOf(c.firstMonday.day, c.firstMonday.month, c.firstMonday.year);
        // The Monday is turned back into a week index, the form TitleOf takes.
        EXPECT_EQ(TitleOf(WeekIndexOf(monday), c.shownMonth), c.title);
    }
}

TEST(MonthTitles, CaptionShowsTheYearOnlyWhenTheYearViewShowsAnother)
{
    // The year is appended only when it differs from the year view's year. A year view of 0 always
    // shows it.
    EXPECT_EQ(MonthCaption({2, 2010}, 2010), "Février");
    EXPECT_EQ(MonthCaption({2, 2010}, 2011), "Février 2010");
    EXPECT_EQ(MonthCaption({12, 5000}, 0), "Décembre 5000");
}

TEST(MonthWeekNumbers, RowsThatShowTheirNumber)
{
    const DayNumber feb1st2010 = DayNumberOf(1, 2, 2010);
    // May 2010 starts on a Saturday, so its first row starts on Monday 26 April.
    const DayNumber may2010 = MondayOf(FirstWeekOfMonth(5, 2010));  // 26 April
    const struct {
        const char* rule;
        int row;
        DayNumber monday;
        int shownMonth;
        bool shown;
    } cases[] = {
        {"February 2010, row 3", 3, feb1st2010 + 21, 2, true},
        {"February 2010, row 4 starts in March", 4, feb1st2010 + 28, 2, false},
        {"February 2010, row 5 starts in March", 5, feb1st2010 + 35, 2, false},
        {"May 2010, the first row starts in April but holds the 1st", 0, may2010, 5, true},
        {"May 2010, row 1 starts in May", 1, may2010 + 7, 5, true},
        {"week mode numbers every row", 5, feb1st2010 + 35, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // In month mode a row is numbered when it is row 0 or its Monday is in the shown month. A
        // shown month of 0 numbers every row.
        EXPECT_EQ(RowShowsWeekNumber(c.row, c.monday, c.shownMonth), c.shown);
    }
}

TEST(MonthNavigation, TargetsAndLimits)
{
    using Step = std::optional<MonthPage> (*)(MonthPage);
    const struct {
        const char* rule;
        Step step;
        MonthPage from;
        // MonthPage is {year, month} with months counted from 0, so {2001, 11} is December and
        // moves to {2002, 0}. Steps stop at January 1583 and December 5000. Year steps keep the
        // month. Year 0 means nothing was displayed yet.
        std::optional<MonthPage> to;
    } cases[] = {
        {"next month within a year", NextMonthPage, {2001, 3}, MonthPage{2001, 4}},
        {"next month after December 2001", NextMonthPage, {2001, 11}, MonthPage{2002, 0}},
        {"next month after November 5000", NextMonthPage, {5000, 10}, MonthPage{5000, 11}},
        {"no month after December 5000", NextMonthPage, {5000, 11}, std::nullopt},
        {"previous month before January 2002", PreviousMonthPage, {2002, 0}, MonthPage{2001, 11}},
        {"previous month of February 1583", PreviousMonthPage, {1583, 1}, MonthPage{1583, 0}},
        {"no month before January 1583", PreviousMonthPage, {1583, 0}, std::nullopt},
        {"next year from February 2000", NextYearPage, {2000, 1}, MonthPage{2001, 1}},
        {"next year from 4999", NextYearPage, {4999, 11}, MonthPage{5000, 11}},
        {"no year after 5000", NextYearPage, {5000, 0}, std::nullopt},
        {"previous year from 1584", PreviousYearPage, {1584, 11}, MonthPage{1583, 11}},
        {"no year before 1583", PreviousYearPage, {1583, 11}, std::nullopt},
        {"nothing moves before the first display", NextMonthPage, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.step(c.from), c.to);
    }
}

TEST(MonthIllustrations, ClickBesideAndBiorhythmKey)
{
    const struct {
        int mode;
        int afterClick;
        int afterF7;
    } cases[] = {
        {0, 1, 2},  // nothing: a click turns the icons on, F7 the biorhythms
        {1, 0, 2},  // icons: a click turns them off
        {2, 1, 0},  // biorhythms: a click leaves them for the icons, F7 turns them off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Both functions map a mode to a mode, so the three rows cover every mode.
        EXPECT_EQ(IllustrationAfterClickBeside(c.mode), c.afterClick);
        EXPECT_EQ(IllustrationAfterBiorhythmKey(c.mode), c.afterF7);
    }
}

} // namespace
