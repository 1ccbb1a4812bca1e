// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/julian_calendar.h"

#include <array>

long long JulianDayNumberOf(DayNumber n)
{
    return static_cast<long long>(n) + 1721059;  // the noon after 0h at n + 1721058.5
}

// The integer form of the inverse of the Julian calendar's day count, counting from
// 1 March of year -4800 so that the leap day ends each four-year cycle (valid for every
// positive Julian day number).
CivilDate JulianCalendarDateOf(DayNumber n)
{
    const long long c = JulianDayNumberOf(n) + 32082;
    const long long d = (4 * c + 3) / 1461;
    const long long e = c - 1461 * d / 4;
    const long long m = (5 * e + 2) / 153;
    return {static_cast<int>(e - (153 * m + 2) / 5 + 1), static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(d - 4800 + m / 10)};
}

std::string_view LowerMonthName(int month)
{
    static constexpr std::array<std::string_view, 12> names = {
        "janvier", "février", "mars",      "avril",   "mai",      "juin",
        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    return names.at(static_cast<std::size_t>(month - 1));
}

std::string JulianCalendarText(DayNumber n)
{
    const CivilDate date = JulianCalendarDateOf(n);
    return (date.day == 1 ? std::string("1er") : std::to_string(date.day)) + " "
        + std::string(LowerMonthName(date.month)) + " " + std::to_string(date.year);
}
