// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"

struct YearTables;

#include <string>

// Where a day's icon is to be shown: the icon store fills it from a label cell.
class DayIconSlot {
public:
    virtual ~DayIconSlot() = default;
    virtual void loadDayIcon(const std::string& labelCell) = 0;
    virtual std::string toolTip() const = 0;
};

// The description of one day, as the day sheet and the today strip show it.
struct DayInfo {
    int Day = 0;
    int Month = 0;
    int Year = 0;
    int Weekday = 0;            // 0 = Sunday
    std::string Label;          // Day_Label of the cell, mode 2
    int Flags = 0;              // DF_* of DayGrid plane 1
    int WeekNumber = 0;         // ISO 8601, but 0 for early January days of last year's week
    int PhaseCode = 0;          // 0 none, 1..4 (moon.h)
    int PhaseEighth = 0;        // 0..7
    double PhaseHours = 0;      // local time of the nearest principal phase, hours from 0h
    std::string PhaseTime;      // "19h15"
    std::string IconTip;        // the tool tip the icon store left on IconTarget
    DayIconSlot* IconTarget = nullptr;  // set by the caller; none shows no icon
    int DayOfYear = 0;          // 1 for 1 January
    int DaysLeft = 0;           // 0 for 31 December
    bool IsBridge = false;
};

// Fills every field but IconTarget for day n, which lies in the year of `year`. IconTip is
// left unchanged when IconTarget is none.
void FillDayInfo(const YearTables& year, DayNumber n, DayInfo& info);
// The same for day n (in the working range), with the tables of n's year in the context.
void FillDayInfo(DayNumber n, const CalendarContext& context, DayInfo& info);

// The hours and minutes of a time of day in hours: "19h15". Minutes are rounded to the
// nearest, halves to even; 60 carries into the hour ("20h00", not "19h60").
std::string FormatPhaseTime(double hours);
