// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_info.h"

#include "engine/day_label.h"
#include "engine/moon.h"
#include "engine/week_number.h"
#include "engine/year.h"

#include <cmath>
#include <cstdio>

std::string FormatPhaseTime(double hours)
{
    int whole = FloorToInt(hours);
    // Nearest minute, halves to even (the default rounding mode of nearbyint).
    int minutes = static_cast<int>(std::nearbyint((hours - whole) * 60));
    if (minutes == 60) {
        whole += 1;
        minutes = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02dh%02d", whole, minutes);
    return text;
}

void FillDayInfo(DayNumber n, const CalendarContext& context, DayInfo& info)
{
    FillDayInfo(*TablesFor(DateOfDayNumber(n).year, context), n, info);
}

void FillDayInfo(const YearTables& year, DayNumber n, DayInfo& info)
{
    const CivilDate date = DateOfDayNumber(n);
    info.Day = date.day;
    info.Month = date.month;
    info.Year = date.year;

    const std::string& cell = year.DayNames[date.day][date.month];
    info.Label = Day_Label(cell, 2);
    info.Flags = year.flags(date.day, date.month);
    info.Weekday = year.weekday(date.day, date.month);
    if (info.IconTarget) {
        info.IconTarget->loadDayIcon(cell);
        info.IconTip = info.IconTarget->toolTip();
    }

    const JulianDay midnight = n + DayNumberToJulian;
    const MoonPhase phase = MoonPhaseOf(midnight);
    info.PhaseCode = phase.code;
    info.PhaseEighth = phase.eighth;
    info.PhaseHours = 24 * (phase.instant - midnight) + 1;  // local time is UT + 1 h
    info.PhaseTime = FormatPhaseTime(info.PhaseHours);

    info.DayOfYear = year.dayOfYear(n);
    info.DaysLeft = year.daysLeft(info.DayOfYear);

    info.WeekNumber = WeekNumberOf(year, info.DayOfYear);

    info.IsBridge = (info.Flags & DF_BRIDGE) != 0;
}
