// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"

#include <string>
#include <vector>

// What calendrier-cli's month grid shows of one month, gathered from the calendar: the
// days with what makes them stand out, the ISO week of each row, and the month's
// particular days. Writing it as text is month_grid_text's part.

// How a day stands out in the grid. A holiday is also a rest day; a bridge never is.
enum class DayMark { Ordinary, Rest, Holiday, Bridge };

struct SheetDay {
    DayMark mark = DayMark::Ordinary;
    bool today = false;
};

// One day under the grid: the day and what it is, one text an event ("Noël (jour férié)").
struct ParticularDay {
    DayNumber day = 0;
    std::vector<std::string> events;  // in the order of their kinds, holidays first
};

struct MonthSheet {
    int year = 0;
    int month = 0;                  // 1..12
    int firstColumn = 0;            // the 1st's column: 0 Monday .. 6 Sunday
    std::vector<SheetDay> days;     // the 1st first
    std::vector<int> weekNumbers;   // the ISO 8601 week of each row, Monday to Sunday
    std::vector<ParticularDay> particularDays;  // in the order of the days
};

// Month 1..12 of a year of 1583..5000, with the context's today and region.
MonthSheet MonthSheetOf(int year, int month, const CalendarContext& calendar);
