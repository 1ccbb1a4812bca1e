// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"

#include <cmath>

int FloorToInt(double x)
{
    return static_cast<int>(std::floor(x));
}

int WeekdayOf(DayNumber n)
{
    return (n + 5) % 7;
}

// March-based years so that February, with its leap day, ends the year. Every quotient
// is of a positive dividend for the years 1583..5000.
DayNumber DayNumberOf(int day, int month, int year)
{
    const int y = month < 3 ? year - 1 : year;
    const int m = month < 3 ? month + 12 : month;  // 3..14
    const int c = y / 100;
    // The month term is 0, 31, 61, 92, ... 337 days for March .. February.
    return (146097 * c) / 4 + (1461 * (y % 100)) / 4 + (153 * m - 457) / 5 + day + 60;
}

DayNumber DayNumberOf(int day, int month, int year, int& weekday)
{
    const DayNumber n = DayNumberOf(day, month, year);
    weekday = WeekdayOf(n);
    return n;
}

CivilDate DateOfDayNumber(DayNumber n)
{
    const int c = (4 * n - 241) / 146097;            // centuries of March-based years
    const int b = 4 * (n - 60) - 1 - 146097 * c;
    const int q = b / 4;                             // day within the century, [0, 36524]
    const int y = (4 * q + 3) / 1461;                // year within the century, [0, 99]
    const int r = (4 * q - 1461 * y + 7) / 4;        // day within the March-based year, [1, 366]
    const int m = (5 * r - 3) / 153;                 // [0, 11], 0 = March
    CivilDate date;
    date.day = (5 * r - 153 * m + 2) / 5;
    date.month = m + 3;
    date.year = y + 100 * c;
    if (date.month > 12) {
        date.month -= 12;
        date.year += 1;
    }
    return date;
}

YearMonth MonthsAfter(int year, int month, int step)
{
    const int count = 12 * year + (month - 1) + step;  // months since January of year 0
    int afterYear = count / 12;
    int fromJanuary = count % 12;
    if (fromJanuary < 0) {
        fromJanuary += 12;
        --afterYear;
    }
    return {afterYear, fromJanuary + 1};
}

// Meeus, Astronomical Algorithms, chapter 7, with the Gregorian term from March 1582.
JulianDay JulianDayOf(int year, int month, int day)
{
    const int y = month < 3 ? year - 1 : year;
    const int m = month <= 2 ? month + 12 : month;
    const int a = FloorToInt(y / 100.0);
    const int b = 2 - a + FloorToInt(a / 4.0);
    double j = FloorToInt(365.25 * y) + FloorToInt(30.6001 * (m + 1)) + day + 1720994.5;
    if (y > 1581)
        j += b;
    return j;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int year, int month)
{
    switch (month) {
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}
