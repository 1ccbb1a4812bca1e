// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Day numbers: day 1 is 1 January of year 0 of the proleptic Gregorian calendar, so a
// day number is the proleptic Gregorian ordinal of the date plus 366. Julian days are the
// astronomical count; at 0h of a day, JulianDay = DayNumber + 1721058.5.
// None of these functions checks its arguments; within 1583..5000 they are exact.

using DayNumber = std::int32_t;
using JulianDay = double;

// The working range: the years the views show and the terminal tool accepts, and the
// day numbers of its first and last days.
inline constexpr int FirstWorkingYear = 1583;
inline constexpr int LastWorkingYear = 5000;
inline constexpr DayNumber FirstDayNumber = 578180;  // 1 January 1583
inline constexpr DayNumber LastDayNumber = 1826578;  // 31 December 5000
inline constexpr double DayNumberToJulian = 1721058.5;

struct CivilDate {
    int day = 0;
    int month = 0;  // 1..12
    int year = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Week-day code 0..6, 0 = Sunday.
int WeekdayOf(DayNumber n);

// The day number of a date. Linear in the day: day 32 of January is 1 February and
// day 0 is the last day of the previous month. The overload also gives the week day.
DayNumber DayNumberOf(int day, int month, int year);
DayNumber DayNumberOf(int day, int month, int year, int& weekday);

CivilDate DateOfDayNumber(DayNumber n);

// The Julian day at 0h of a date (years -32768..32767). Julian
// calendar before 1 March 1582 (adjusted year 1582), Gregorian from then on.
JulianDay JulianDayOf(int year, int month, int day);

// The month `step` months after month (1..12) of year; step may be negative.
struct YearMonth {
    int year = 0;
    int month = 0;  // 1..12
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};
YearMonth MonthsAfter(int year, int month, int step);

bool IsLeapYear(int year);
int MonthLength(int year, int month);  // 28..31

// True when n lies in 1 January 1583 .. 31 December 5000, the days the views show.
inline bool IsInWorkingRange(DayNumber n)
{
    return n >= FirstDayNumber && n <= LastDayNumber;
}

inline bool IsWorkingYear(int year)
{
    return year >= FirstWorkingYear && year <= LastWorkingYear;
}

// Int() of the calendar formulas: the largest integer not above x.
int FloorToInt(double x);
