// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/week_number.h"

int WeekNumberOf(const YearTables& year, int dayOfYear)
{
    const int firstWeekday = year.weekday(1, 1);  // 0 = Sunday
    // Weeks counted from the Monday on or before 1 January: 1 January gets 1, except when
    // it is a Sunday (0). A year starting on a Friday or a Saturday leaves that first week
    // to the year before, so its days up to the first Sunday get 0 and week 1 starts on
    // the first Monday.
    int week = (firstWeekday + dayOfYear + 5) / 7;
    if (firstWeekday > 4)
        week -= 1;
    // 29..31 December belong to week 1 of the next year when 31 December is a Sunday,
    // Monday, Tuesday or Wednesday.
    if (week == 53 && year.weekday(31, 12) < 4)
        week = 1;
    return week;
}
