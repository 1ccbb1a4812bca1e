// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DayNumbers, KnownDates)
{
    const struct {
        int day, month, year;
        DayNumber number;
        int weekday;
    } cases[] = {
        {1, 1, 1583, 578180, 6},    // first day of the working range, a Saturday
        {1, 1, 2000, 730486, 6},    // Saturday
        {29, 2, 2000, 730545, 2},   // leap day, Tuesday
        {1, 1, 2001, 730852, 1},    // Monday
        {15, 4, 2001, 730956, 0},   // Easter Sunday 2001
        {31, 12, 5000, 1826578, 3}, // last day of the working range, Wednesday
        {14, 7, 1789, 653615, 2},   // a Tuesday, as history books say
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        int weekday = -1;
        EXPECT_EQ(DayNumberOf(c.day, c.month, c.year, weekday), c.number);
        EXPECT_EQ(weekday, c.weekday);
        EXPECT_EQ(DayNumberOf(c.day, c.month, c.year), c.number);
        EXPECT_EQ(WeekdayOf(c.number), c.weekday);
        EXPECT_EQ(DateOfDayNumber(c.number), (CivilDate{c.day, c.month, c.year}));
    }
    EXPECT_EQ(DayNumberOf(1, 1, 1583), FirstDayNumber);
    EXPECT_EQ(DayNumberOf(31, 12, 5000), LastDayNumber);
}

TEST(DayNumbers, DaysBeyondTheMonthCarryOver)
{
    EXPECT_EQ(DayNumberOf(0, 3, 2001), 730910);
    EXPECT_EQ(DayNumberOf(0, 3, 2001), DayNumberOf(28, 2, 2001));
    EXPECT_EQ(DayNumberOf(32, 1, 2001), DayNumberOf(1, 2, 2001));
    EXPECT_EQ(DayNumberOf(0, 1, 2001), DayNumberOf(31, 12, 2000));
    EXPECT_EQ(DayNumberOf(30, 2, 2000), DayNumberOf(1, 3, 2000));
}

TEST(DayNumbers, MonthsAfterCrossYears)
{
    const struct {
        int year, month, step;
        YearMonth expected;
    } cases[] = {
        {2001, 4, 1, {2001, 5}},   {2001, 12, 1, {2002, 1}},  {2001, 1, -1, {2000, 12}},
        {2001, 4, 0, {2001, 4}},   {2001, 4, 21, {2003, 1}},  {2001, 4, -16, {1999, 12}},
        {1583, 1, -1, {1582, 12}}, {5000, 12, 1, {5001, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " " + std::to_string(c.step));
        EXPECT_EQ(MonthsAfter(c.year, c.month, c.step), c.expected);
    }
}

TEST(DayNumbers, JulianDays)
{
    const struct {
        int year, month, day;
        JulianDay julian;
    } cases[] = {
        {1583, 1, 1, 2299238.5},
        {2000, 1, 1, 2451544.5},
        {1957, 10, 4, 2436115.5},  // Meeus, example 7.a (at 0h)
        {1582, 10, 15, 2299160.5}, // first Gregorian day
        {1582, 1, 1, 2298883.5},   // Julian calendar before March 1582
        {1582, 3, 1, 2298932.5},   // Gregorian term from March 1582 on
        {333, 1, 27, 1842713.0 - 0.5},  // Meeus, example 7.b: 333 January 27.5 is 1842713.0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        EXPECT_DOUBLE_EQ(JulianDayOf(c.year, c.month, c.day), c.julian);
    }
    // 1582 starts ten days later than the proleptic Gregorian calendar would have it.
    EXPECT_DOUBLE_EQ(JulianDayOf(1582, 1, 1), 578180 - 365 + DayNumberToJulian + 10);
}

TEST(DayNumbers, LeapYearsAndMonthLengths)
{
    const struct {
        int year;
        bool leap;
    } years[] = {{1600, true}, {1700, false}, {1900, false}, {2000, true}, {2001, false},
                 {2004, true}, {2100, false}, {2400, true}, {5000, false}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        EXPECT_EQ(IsLeapYear(y.year), y.leap);
        EXPECT_EQ(MonthLength(y.year, 2), y.leap ? 29 : 28);
    }
    const int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthLength(2001, month), lengths[month]);
    }
}

TEST(DayNumbers, FloorToIntRoundsDown)
{
    EXPECT_EQ(FloorToInt(2.5), 2);
    EXPECT_EQ(FloorToInt(-2.5), -3);
    EXPECT_EQ(FloorToInt(-3.0), -3);
    EXPECT_EQ(FloorToInt(0.0), 0);
}

// Every day of the working range: the date round-trips, the Julian day is the day number
// plus 1721058.5, the week day advances by one and the day number by one.
TEST(DayNumbers, SweepOfTheWorkingRange)
{
    DayNumber expected = FirstDayNumber;
    int expectedWeekday = 6;  // 1 January 1583 was a Saturday
    int failures = 0;
    for (int year = 1583; year <= 5000 && failures < 10; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLength(year, month); ++day) {
                int weekday = -1;
                const DayNumber n = DayNumberOf(day, month, year, weekday);
                const bool ok = n == expected && weekday == expectedWeekday &&
                                DateOfDayNumber(n) == CivilDate{day, month, year} &&
                                JulianDayOf(year, month, day) == n + DayNumberToJulian &&
                                IsInWorkingRange(n);
                if (!ok) {
                    ADD_FAILURE() << day << "/" << month << "/" << year << ": day number " << n
                                  << " (expected " << expected << "), week day " << weekday;
                    ++failures;
                }
                ++expected;
                expectedWeekday = (expectedWeekday + 1) % 7;
            }
        }
    }
    EXPECT_EQ(expected - 1, LastDayNumber);
    EXPECT_FALSE(IsInWorkingRange(FirstDayNumber - 1));
    EXPECT_FALSE(IsInWorkingRange(LastDayNumber + 1));
}

} // namespace
