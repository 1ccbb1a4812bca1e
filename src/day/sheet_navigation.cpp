// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/sheet_navigation.h"

#include "engine/moon.h"

#include <cstdlib>

namespace {

// The value is widened to long long so that shown plus a step, or seven steps, is compared before
// any narrowing; both bounds are inclusive.
std::optional<DayNumber> InRange(long long n)
{
    if (n < FirstDayNumber || n > LastDayNumber)
        return std::nullopt;
    return static_cast<DayNumber>(n);
}

} // namespace

int StepOfButton(int button)
{
    // Only button 1 moves forward; 2, 4, 0 or any other value gives -1.
    return button == 1 ? 1 : -1;
}

std::optional<DayNumber> UnitTarget(SheetUnit unit, DayNumber shown, int step)
{
    // The date is converted once; only the Month and Year cases use it, while the Day and Week
    // cases work on shown directly.
    const CivilDate date = DateOfDayNumber(shown);
    switch (unit) {
    case SheetUnit::Day:
        return InRange(static_cast<long long>(shown) + step);
    case SheetUnit::Week:
        return InRange(static_cast<long long>(shown) + 7 * step);
    case SheetUnit::Month: {
        const YearMonth next = MonthsAfter(date.year, date.month, step);
        // The day of the month is kept and DayNumberOf lets a missing day run into the next month;
        // a result outside the range gives nothing.
        return InRange(DayNumberOf(date.day, next.month, next.year));
    }
    case SheetUnit::Year:
        return InRange(DayNumberOf(date.day, date.month, date.year + step));
    }
    return std::nullopt;
}

std::optional<DayNumber> MoonPhaseTarget(DayNumber shown, int step)
{
    // A principal phase falls every 7 or 8 days; a whole lunation bounds the search.
    for (int k = 1; k <= 31; ++k) {
        // The search moves k × step from shown, and the first day outside the range ends it with
        // nothing rather than being skipped.
        const std::optional<DayNumber> day = InRange(static_cast<long long>(shown) + k * step);
        if (!day)
            return std::nullopt;
        // The phase is asked of the Julian day, hence the offset; code 0 means that no principal
        // phase falls on that day.
        if (MoonPhaseOf(*day + DayNumberToJulian).code != 0)
            return day;
    }
    return std::nullopt;
}

std::optional<DayNumber> SeekDayTarget(DayNumber shown, int step, const DayTest& test,
                                       const CalendarContext& context)
{
    // At most 366 days are tried; each day's year tables come from the context, so crossing into
    // another year computes that year.
    for (long long n = static_cast<long long>(shown) + step; std::llabs(n - shown) <= 366;
         n += step) {
        const std::optional<DayNumber> day = InRange(n);
        if (!day)
            return std::nullopt;
        const CivilDate date = DateOfDayNumber(*day);
        if (test(*TablesFor(date.year, context), date.day, date.month))
            return day;
    }
    return std::nullopt;
}

bool IsBridgeDay(const YearTables& year, int day, int month)
{
    return (year.flags(day, month) & DF_BRIDGE) != 0;
}

std::string NameAtHalf(std::string_view caption, bool upperHalf)
{
    const auto lineFeed = caption.find('\n');
    if (lineFeed == std::string_view::npos)
        return std::string(caption);
    // Without a line feed the whole caption is returned, whichever half is asked for.
    return std::string(upperHalf ? caption.substr(0, lineFeed) : caption.substr(lineFeed + 1));
}

bool LabelCellNames(std::string_view cell, std::string_view name)
{
    const std::string name0 = std::string(name);
    // A cell matches when it equals the name exactly, or holds it directly after or directly
    // before a slash: "Pâques/Saint Jean" names both "Saint Jean" and "Pâques".
    return cell == name || cell.find("/" + name0) != std::string_view::npos
           || cell.find(name0 + "/") != std::string_view::npos;
}

NameSearchResult NameSearchTarget(DayNumber shown, int step, std::string_view name,
                                  const CalendarContext& context)
{
    const CivilDate date = DateOfDayNumber(shown);
    // The same day and month one year forward or back is the centre of the search window.
    const DayNumber base = DayNumberOf(date.day, date.month, date.year + step);
    // Offsets 0, +1, -1, +2, -2, ... +35, -35.
    for (int k = 0; k <= 70; ++k) {
        // An odd k gives +(k+1)/2 and an even k gives -k/2, so k = 0, 1, 2, 3 give 0, +1, -1, +2.
        const DayNumber n = base + (k % 2 == 1 ? (k + 1) / 2 : -(k / 2));
        const CivilDate there = DateOfDayNumber(n);
        // A year the engine does not compute (before 1582 or after 5001) has no names.
        const auto year = TablesFor(there.year, context);
        if (year->Year != there.year || !LabelCellNames(year->DayNames[there.day][there.month], name))
            continue;
        // The first match ends the search even when it lies outside the working range; no later
        // in-range match is looked for.
        if (!IsInWorkingRange(n))
            return {NameSearchResult::OutOfRange, n};
        return {NameSearchResult::Found, n};
    }
    return {};
}
