// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/year.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the elements of the day sheet lead: a click with the left button (1) moves
// forward by the element's unit, any other button backward. Every function gives the
// day to show, or nothing when that day would leave 1 January 1583 .. 31 December 5000;
// shown must lie in that range.

// +1 for the left button, -1 for the right (2), the middle (4) or any other.
int StepOfButton(int button);

// The calendar units of the sheet's labels: the day number and the day count move by a
// day, the week day and the week number by 7 days, the month name by a month, the year
// by a year.
enum class SheetUnit { Day, Week, Month, Year };

// A month or year move keeps the day of the month; a day the target month lacks runs
// over into the next month (31 January + 1 month is 3 March 2001, 29 February 2000 +
// 1 year is 1 March 2001).
std::optional<DayNumber> UnitTarget(SheetUnit unit, DayNumber shown, int step);

// The nearest day after (step +1) or before (step -1) shown that carries a principal
// phase of the moon, never shown itself. A phase falls at least every eight days.
std::optional<DayNumber> MoonPhaseTarget(DayNumber shown, int step);

// A test on one day of the computed year: its tables, its day and month.
using DayTest = std::function<bool(const YearTables& year, int day, int month)>;

// The first day after (step +1) or before (step -1) shown, at most 366 days away, that
// passes the test; the years it crosses are computed as needed and the tables may be
// left on another year than shown's. The years are those of the context.
std::optional<DayNumber> SeekDayTarget(DayNumber shown, int step, const DayTest& test,
                                       const CalendarContext& context);

// The test of the bridge search: the day is a bridge day.
bool IsBridgeDay(const YearTables& year, int day, int month);

// The line of a label of one or two lines (separated by a line feed) under the pointer:
// the first one in the upper half of the label, the second one in the lower half.
std::string NameAtHalf(std::string_view caption, bool upperHalf);

// A label cell names a feast or saint when it is that text, or holds it right after or
// right before a "/" (exact comparison, capitals and accents included).
bool LabelCellNames(std::string_view cell, std::string_view name);

// The name search: the day of the year after (step +1) or before (step -1) shown's whose
// label cell names the text, looked for on the same date first, then 1, 2, ... 35 days
// after and before it, each after before. Found gives that day; OutOfRange a match on a
// day the sheet cannot show; NotFound none among the 71 days.
struct NameSearchResult {
    enum Status { Found, OutOfRange, NotFound };
    Status status = NotFound;
    DayNumber day = 0;
};
NameSearchResult NameSearchTarget(DayNumber shown, int step, std::string_view name,
                                  const CalendarContext& context);
