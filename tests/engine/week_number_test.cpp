// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/week_number.h"

#include <gtest/gtest.h>

namespace {

int WeekNumberOfDate(int day, int month, int year)
{
    return WeekNumberOf(*TablesFor(year, CalendarContext{}), DayNumberOf(day, month, year) - DayNumberOf(1, 1, year) + 1);
}

TEST(WeekNumberOf, PublishedIsoWeeks)
{
    const struct {
        const char* rule;
        int day, month, year;
        int week;
    } cases[] = {
        {"15 April 2001, week 15", 15, 4, 2001, 15},
        {"Monday 1 February 2010 starts week 5", 1, 2, 2010, 5},
        {"Monday 22 February 2010, week 8", 22, 2, 2010, 8},
        {"Monday 27 December 2004, week 53 of a year starting on Thursday", 27, 12, 2004, 53},
        {"Saturday 1 January 2005 belongs to the week before", 1, 1, 2005, 0},
        {"Monday 3 January 2005 starts week 1", 3, 1, 2005, 1},
        {"Friday 1 January 2010 belongs to the week before", 1, 1, 2010, 0},
        {"Thursday 1 January 2015 is in week 1", 1, 1, 2015, 1},
        {"Monday 29 December 2025 is week 1 of 2026", 29, 12, 2025, 1},
        {"Monday 28 December 2026 is week 53", 28, 12, 2026, 53},
        {"Tuesday 31 December 2024 is week 1 of 2025", 31, 12, 2024, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(WeekNumberOfDate(c.day, c.month, c.year), c.week);
    }
}

// ISO 8601 from its definition: a week belongs to the year of its Thursday and week 1
// holds the year's first Thursday.
int IsoWeekByThursday(DayNumber n, int& isoYear)
{
    const DayNumber thursday = n - (WeekdayOf(n) + 6) % 7 + 3;
    isoYear = DateOfDayNumber(thursday).year;
    return (thursday - DayNumberOf(1, 1, isoYear)) / 7 + 1;
}

TEST(WeekNumberOf, AgreesWithTheThursdayRuleFrom1583To5000)
{
    for (int year = 1583; year <= 5000; ++year) {
        const auto tables = TablesFor(year, CalendarContext{});
        const DayNumber first = DayNumberOf(1, 1, year);
        const int length = IsLeapYear(year) ? 366 : 365;
        for (int dayOfYear = 1; dayOfYear <= length; ++dayOfYear) {
            int isoYear = 0;
            const int iso = IsoWeekByThursday(first + dayOfYear - 1, isoYear);
            const int expected = isoYear < year ? 0 : iso;
            ASSERT_EQ(WeekNumberOf(*tables, dayOfYear), expected)
                << "day " << dayOfYear << " of " << year;
        }
    }
}

} // namespace
