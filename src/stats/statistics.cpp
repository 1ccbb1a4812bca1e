// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistics.h"

#include "engine/day_label.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <string>

namespace {

// What the categories look at in one day.
struct DayFacts {
    int day = 0;
    int weekday = 0;  // 0 Sunday .. 6 Saturday
    int flags = 0;    // DF_*
    int phase = 0;    // moon code 0..4
    bool easter = false;
};

bool IsWeekEnd(const DayFacts& d)
{
    return d.weekday == 6 || d.weekday == 0;
}

// A rest day that is not already a Saturday or a Sunday.
bool IsHoliday(const DayFacts& d)
{
    return !IsWeekEnd(d) && (d.flags & DF_REST) != 0;
}

bool BelongsTo(int category, const DayFacts& d)
{
    switch (category) {
    case SC_Days:
        return true;
    case SC_WeekEnd:
        return IsWeekEnd(d);
    case SC_Holidays:
        return IsHoliday(d);
    case SC_RestDays:
        return IsWeekEnd(d) || IsHoliday(d);
    case SC_WorkingDays:
        return !IsWeekEnd(d) && !IsHoliday(d);
    case SC_Bridges:
        return (d.flags & DF_BRIDGE) != 0;
    case SC_Friday13:
        return d.weekday == 5 && d.day == 13;
    case SC_Easter:
        return d.easter;
    case SC_NewMoon:
    case SC_FirstQuarter:
    case SC_FullMoon:
    case SC_LastQuarter:
        return d.phase == category - (SC_NewMoon - 1);
    case SC_MoonPhases:
        return d.phase >= 1 && d.phase <= 4;
    default:
        return false;  // the computus values hold no days
    }
}

// The week number of 1 January: 1 when the year starts on Monday to Thursday, otherwise
// the last week of the year before, 53 from a Friday, and from a Saturday or a Sunday 53
// after a leap year and 52 after a common one.
int FirstWeekNumber(int year, int weekdayOfFirst)
{
    const int r = (weekdayOfFirst + 2) % 7;  // 0 Friday, 1 Saturday, 2 Sunday, 3.. Monday..
    if (r > 2)
        return 1;
    if (r == 0)
        return 53;
    return IsLeapYear(year - 1) ? 53 : 52;
}

// Where a listed day stands in its month, week and year.
struct DayPlace {
    int month = 0;
    int sundaysBefore = 0;  // Sundays of the month before the day
    int week = 0;
    int dayOfYear = 0;
};

DayListRow MakeRow(int number, const DayFacts& d, const DayPlace& place, const YearTables& t)
{
    DayListRow row;
    row.number = number;
    row.month = place.month;
    row.weekOfMonth = place.sundaysBefore;
    row.phase = d.phase;
    row.weekday = d.weekday;
    row.day = d.day;
    row.year = t.Year;
    row.feast = Day_Label(t.DayNames[d.day][place.month], 1);
    row.week = place.week;
    row.dayOfYear = place.dayOfYear;
    row.daysLeft = t.daysLeft(place.dayOfYear);
    row.flags = d.flags;
    return row;
}

}  // namespace

std::string StatSpanRefusal(DayNumber dd1, DayNumber dd2, std::string_view whoAccepts)
{
    if (dd2 < dd1)
        return "la période finit avant de commencer.";
    if (!IsInWorkingRange(dd1) || !IsInWorkingRange(dd2))
        return "la période n'est pas comprise entre le 1er janvier 1583 et le 31 décembre 5000.";
    const std::int64_t gap = std::int64_t(dd2) - dd1;
    if (gap > StatSpanMaxGap)
        return "la période compte " + std::to_string(gap + 1) +
               " jours ; " + std::string(whoAccepts) + " au plus " + std::to_string(StatSpanMaxGap + 1) + ".";
    return {};
}

StatSpan SpanOf(const StatRequest& request)
{
    struct Span {
        StatSpan operator()(const StatYearRequest& r) const
        {
            return {DayNumberOf(1, 1, r.year), DayNumberOf(31, 12, r.year)};
        }
        StatSpan operator()(const StatMonthRequest& r) const
        {
            return {DayNumberOf(1, r.month, r.year), DayNumberOf(MonthLength(r.year, r.month), r.month, r.year)};
        }
        StatSpan operator()(const StatDaysRequest& r) const { return {r.first, r.last}; }
    };
    return std::visit(Span{}, request);
}

namespace {

// Counts the days of the span, or lists those of the category when one is given.
StatResult WalkDays(std::optional<StatCategory> listed, StatSpan span, const CalendarContext& context,
                    StatEffects& effects)
{
    const DayNumber dd1 = span.first;
    const DayNumber dd2 = span.last;
    StatResult result;
    if (!StatSpanRefusal(dd1, dd2).empty()) {
        effects.restoreStatIcon();
        effects.setBusyPointer(false);
        return result;
    }

    const bool listing = listed.has_value();
    result.accepted = true;
    result.startWeekday = WeekdayOf(dd1);
    result.endWeekday = WeekdayOf(dd2);
    const int firstYear = DateOfDayNumber(dd1).year;
    const int lastYear = DateOfDayNumber(dd2).year;
    DayNumber n = DayNumberOf(1, 1, firstYear) - 1;
    effects.setBusyPointer(true);

    std::shared_ptr<const YearTables> tables;
    for (int year = firstYear; year <= lastYear; ++year) {
        effects.showProgress(year - firstYear, lastYear - year + 1);
        tables = TablesFor(year, context);
        const YearTables& t = *tables;
        DayPlace place;
        place.week = FirstWeekNumber(year, t.weekday(1, 1));
        for (place.month = 1; place.month <= 12; ++place.month) {
            const int m = place.month;
            place.sundaysBefore = 0;
            for (int d = 1; d <= t.MonthLengths[m]; ++d) {
                ++n;
                ++place.dayOfYear;
                if (n > dd2)
                    break;
                const DayFacts facts{d, t.weekday(d, m), t.flags(d, m), t.phase(d, m), n == t.EasterDay};
                if (n >= dd1) {
                    if (!listing) {
                        for (int c = 0; c < CountedCategories; ++c)
                            result.counts[c] += BelongsTo(c, facts) ? 1 : 0;
                    } else if (BelongsTo(*listed, facts)) {
                        const int rowCount = static_cast<int>(result.rows.size());
                        if (rowCount >= StatListLimit) {
                            effects.setBusyPointer(false);
                            effects.warn(StatListLimitMessage);
                            effects.restoreStatIcon();
                            return result;
                        }
                        result.rows.push_back(MakeRow(rowCount + 1, facts, place, t));
                    }
                }
                // Weeks run Monday to Sunday: the next one starts after each Sunday. Past 52
                // in the first half of the year it is week 1; late in the year 53 stays.
                if (facts.weekday == 0) {
                    ++place.week;
                    if (place.week > 52 && m <= 6)
                        place.week = 1;
                    ++place.sundaysBefore;
                }
            }
        }
    }

    const YearTables& last = *tables;
    result.epact = last.Epact;
    result.goldenNumber = last.GoldenNumber;
    result.dominicalLetter = DominicalLetters(last);
    result.solarCycle = last.SolarCycle;
    result.romanIndiction = last.RomanIndiction;
    effects.restoreStatIcon();
    effects.setBusyPointer(false);
    return result;
}

}  // namespace

StatResult CountDays(const StatRequest& request, const CalendarContext& context, StatEffects& effects)
{
    return WalkDays(std::nullopt, SpanOf(request), context, effects);
}

StatResult ListDays(StatCategory category, const StatRequest& request, const CalendarContext& context,
                    StatEffects& effects)
{
    return WalkDays(category, SpanOf(request), context, effects);
}

std::array<std::string, StatColumns> StatValueTexts(const StatResult& result)
{
    std::array<std::string, StatColumns> values;
    if (!result.accepted)
        return values;
    for (int c = 0; c < CountedCategories; ++c)
        values[c] = std::to_string(result.counts[c]);
    values[SC_Epact] = std::to_string(result.epact);
    values[SC_GoldenNumber] = std::to_string(result.goldenNumber);
    values[SC_DominicalLetter] = result.dominicalLetter;
    values[SC_SolarCycle] = std::to_string(result.solarCycle);
    values[SC_RomanIndiction] = std::to_string(result.romanIndiction);
    return values;
}

bool StandsOut(const StatResult& result, int category)
{
    double usualShare = 0;
    switch (category) {
    case SC_Holidays: usualShare = 0.0237; break;
    case SC_Bridges: usualShare = 0.011; break;
    case SC_Friday13: usualShare = 0.0055; break;
    default: return false;
    }
    const int days = result.counts[SC_Days];
    if (!result.accepted || days <= 0)
        return false;
    return static_cast<double>(result.counts[category]) / days > usualShare;
}
