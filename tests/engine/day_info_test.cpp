// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_info.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

namespace {

// Today is Easter Sunday 2001.
constexpr CalendarContext Easter2001{Region::Metropole, {15, 4, 2001}};

class DayInfoTest : public testing::Test {
protected:

    static DayInfo fill(int day, int month, int year)
    {
        DayInfo info;
        FillDayInfo(DayNumberOf(day, month, year), Easter2001, info);
        return info;
    }
};

TEST_F(DayInfoTest, NewMoonOfJanuary2000)
{
    const DayInfo info = fill(6, 1, 2000);
    EXPECT_EQ(info.Day, 6);
    EXPECT_EQ(info.Month, 1);
    EXPECT_EQ(info.Year, 2000);
    EXPECT_EQ(info.Weekday, 4);  // Thursday
    EXPECT_EQ(info.Label, "Melaine");
    EXPECT_EQ(info.Flags, 0);
    EXPECT_EQ(info.PhaseCode, 1);
    EXPECT_EQ(info.PhaseEighth, 0);
    EXPECT_NEAR(info.PhaseHours, 19.25, 0.01);
    EXPECT_EQ(info.PhaseTime, "19h15");
    EXPECT_EQ(info.DayOfYear, 6);
    EXPECT_EQ(info.DaysLeft, 360);
    EXPECT_EQ(info.WeekNumber, 1);
    EXPECT_FALSE(info.IsBridge);

    // The next day has no phase; the hours still count to the same new moon.
    const DayInfo next = fill(7, 1, 2000);
    EXPECT_EQ(next.PhaseCode, 0);
    EXPECT_NEAR(next.PhaseHours, 19.25 - 24, 0.01);
}

TEST_F(DayInfoTest, LabelFlagsAndPlaceInTheYear)
{
    const struct {
        int day, month, year;
        std::string_view label;
        int flags, weekNumber, dayOfYear, daysLeft;
    } cases[] = {
        {1, 1, 2001, "J. DE L'AN\nMarie", DF_REST, 1, 1, 364},
        {15, 4, 2001, "PÂQUES\nPaterne", DF_REST | DF_TODAY, 15, 105, 260},
        {31, 12, 2001, "Sylvestre", DF_BRIDGE, 1, 365, 0},  // Monday of week 1 of 2002
        {31, 12, 2004, "Sylvestre", 0, 53, 366, 0},          // Friday of week 53
        {1, 1, 2005, "J. DE L'AN\nMarie", DF_REST, 0, 1, 364}, // Saturday: last week of 2004
        {3, 1, 2005, "Geneviève", 0, 1, 3, 362},
        {31, 12, 2000, "Sylvestre", DF_REST, 52, 366, 0},
        {1, 5, 2008, "ASCENSION\nF. TRAVAIL", DF_REST, 18, 122, 244},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        const DayInfo info = fill(c.day, c.month, c.year);
        EXPECT_EQ(info.Label, c.label);
        EXPECT_EQ(info.Flags, c.flags);
        EXPECT_EQ(info.IsBridge, (c.flags & DF_BRIDGE) != 0);
        EXPECT_EQ(info.WeekNumber, c.weekNumber);
        EXPECT_EQ(info.DayOfYear, c.dayOfYear);
        EXPECT_EQ(info.DaysLeft, c.daysLeft);
    }
}

// The ISO 8601 week of a day, counted independently: the week of its Thursday.
// 0 for the days of January that belong to the last week of the previous year.
int isoWeekOrZero(DayNumber n)
{
    const int isoWeekday = (WeekdayOf(n) + 6) % 7 + 1;  // Monday 1 .. Sunday 7
    const DayNumber thursday = n - isoWeekday + 4;
    const int thursdayYear = DateOfDayNumber(thursday).year;
    if (thursdayYear < DateOfDayNumber(n).year)
        return 0;
    return (thursday - DayNumberOf(1, 1, thursdayYear)) / 7 + 1;
}

// 28 years hold every kind of year (each week day of 1 January, leap or not).
TEST_F(DayInfoTest, WeekNumbersAreIsoWeeks)
{
    int failures = 0;
    DayInfo info;
    for (DayNumber n = DayNumberOf(1, 1, 2000); n <= DayNumberOf(31, 12, 2028) && failures < 10; ++n) {
        FillDayInfo(n, Easter2001, info);
        if (info.WeekNumber != isoWeekOrZero(n)) {
            ADD_FAILURE() << info.Day << "/" << info.Month << "/" << info.Year << ": week "
                          << info.WeekNumber << ", ISO " << isoWeekOrZero(n);
            ++failures;
        }
    }
}

TEST_F(DayInfoTest, ComputesTheYearOfTheDay)
{
    TablesFor(2001, Easter2001);
    const DayInfo info = fill(24, 12, 1999);
    EXPECT_EQ(info.Year, 1999);
    EXPECT_EQ(info.Label, "Adèle");
}

TEST_F(DayInfoTest, WithoutIconTargetTheTipIsKept)
{
    DayInfo info;
    info.IconTip = "garde";
    FillDayInfo(DayNumberOf(15, 4, 2001), Easter2001, info);
    EXPECT_EQ(info.IconTip, "garde");
    EXPECT_EQ(info.IconTarget, nullptr);
}

TEST(FormatPhaseTime, RoundsMinutes)
{
    const struct {
        double hours;
        std::string_view text;
    } cases[] = {
        {19.25, "19h15"},
        {0, "00h00"},
        {9.5, "09h30"},
        {19 + 59.0 / 60 + 40.0 / 3600, "20h00"},  // 59 min 40 s: the hour carries
        {19 + 59.0 / 60 + 20.0 / 3600, "19h59"},
        {3.125, "03h08"},  // 7.5 minutes: halves go to the even minute
        {3.375, "03h22"},  // 22.5 minutes
        {23.5, "23h30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(FormatPhaseTime(c.hours), c.text);
    }
}

} // namespace
