// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes, for every step-th day from first to last (AAAA-MM-JJ), a line of tab-separated
// fields: the Gregorian date, the Julian day number, the Julian calendar's date, and for
// days of the Republican calendar its year, month, day and the day's name. Read by
// scripts/check-calendars-convertdate.py, which holds them against another library's.

#include "engine/julian_calendar.h"
#include "engine/republican_calendar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

DayNumber parseDay(const char* text)
{
    int year = 0, month = 0, day = 0;
    std::sscanf(text, "%d-%d-%d", &year, &month, &day);
    return DayNumberOf(day, month, year);
}

std::string isoDate(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage : calendar_dates_table AAAA-MM-JJ AAAA-MM-JJ PAS\n";
        return 2;
    }
    const DayNumber last = parseDay(argv[2]);
    const int step = std::max(1, std::atoi(argv[3]));
    for (DayNumber n = parseDay(argv[1]); n <= last; n += step) {
        std::cout << isoDate(DateOfDayNumber(n)) << '\t' << JulianDayNumberOf(n) << '\t'
                  << isoDate(JulianCalendarDateOf(n));
        if (const std::optional<RepublicanDate> date = RepublicanDateOf(n)) {
            std::cout << '\t' << date->year << '\t' << date->month << '\t' << date->day << '\t'
                      << RepublicanDayName(*date);
        }
        std::cout << '\n';
    }
    return 0;
}
