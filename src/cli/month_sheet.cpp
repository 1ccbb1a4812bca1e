// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/month_sheet.h"

#include "engine/week_number.h"
#include "engine/year.h"
#include "ics/calendar_events.h"
#include "month/month_grid.h"

#include <algorithm>

namespace {

// The words that follow a particular day's name, by kind; bridges are named "Pont" and
// moon phases are followed by the time the calendar shows.
std::string describe(const CalendarEvent& event)
{
    switch (event.kind) {
    case EventKind::Holiday:
        return event.summary + " (jour férié)";
    case EventKind::Feast:
        return event.summary + " (fête)";
    case EventKind::Season:
        return event.summary + " (début de la saison)";
    case EventKind::MoonPhase:
        return event.summary + " " + event.calendarTime;
    default:
        return event.summary;
    }
}

// The rows' week numbers, each that of the row's Monday in the Monday's year (the first
// row of January may start in December), as the month view numbers its rows.
std::vector<int> weekNumbersOf(int year, int month, int length, const CalendarContext& calendar)
{
    std::vector<int> weeks;
    const WeekIndex last = WeekIndexOf(DayNumberOf(length, month, year));
    for (WeekIndex w = FirstWeekOfMonth(month, year); w <= last; ++w) {
        const DayNumber monday = MondayOf(w);
        const auto tables = TablesFor(DateOfDayNumber(monday).year, calendar);
        weeks.push_back(WeekNumberOf(*tables, tables->dayOfYear(monday)));
    }
    return weeks;
}

}  // namespace

MonthSheet MonthSheetOf(int year, int month, const CalendarContext& calendar)
{
    MonthSheet sheet;
    sheet.year = year;
    sheet.month = month;
    const int length = MonthLength(year, month);
    sheet.weekNumbers = weekNumbersOf(year, month, length, calendar);

    const DayNumber first = DayNumberOf(1, month, year);
    const DayNumber last = first + length - 1;
    sheet.firstColumn = (WeekdayOf(first) + 6) % 7;
    const DayNumber today = DayNumberOf(calendar.today.day, calendar.today.month, calendar.today.year);

    const std::vector<CalendarEvent> events = CalendarEvents(first, last, DefaultEventKinds(), calendar);
    const auto yearTables = TablesFor(year, calendar);
    const YearTables& tables = *yearTables;
    for (int d = 1; d <= length; ++d) {
        const DayNumber n = first + d - 1;
        const int flags = tables.flags(d, month);
        const bool holiday = std::any_of(events.begin(), events.end(), [&](const CalendarEvent& e) {
            return e.day == n && e.kind == EventKind::Holiday;
        });
        SheetDay day;
        if (holiday)
            day.mark = DayMark::Holiday;
        else if (flags & DF_REST)
            day.mark = DayMark::Rest;
        else if (flags & DF_BRIDGE)
            day.mark = DayMark::Bridge;
        day.today = n == today;
        sheet.days.push_back(day);
    }

    for (const CalendarEvent& event : events) {
        if (sheet.particularDays.empty() || sheet.particularDays.back().day != event.day)
            sheet.particularDays.push_back({event.day, {}});
        sheet.particularDays.back().events.push_back(describe(event));
    }
    return sheet;
}
