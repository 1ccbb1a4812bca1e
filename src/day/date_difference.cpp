// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/date_difference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The month before (year, month): December of the previous year for January.
int LengthOfMonthBefore(int year, int month)
{
    return month == 1 ? MonthLength(year - 1, 12) : MonthLength(year, month - 1);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string Format_Weeks3(DayNumber ref, DayNumber d)
{
    // The difference is taken in 64 bits so that it cannot overflow, and the sign is written
    // apart. Seven days before ref gives "- 1s 0j".
    const long long n = std::llabs(static_cast<long long>(ref) - d);
    std::string text = d < ref ? "- " : "";
    text += std::to_string(n / 7) + "s " + std::to_string(n % 7) + "j";
    return text;
}

YmdSpan YmdSpanOf(DayNumber ref, DayNumber d)
{
    // The span is measured from the earlier date to the later one, so it never depends on the
    // order of ref and d.
    const CivilDate early = DateOfDayNumber(std::min(ref, d));
    const CivilDate late = DateOfDayNumber(std::max(ref, d));
    YmdSpan span{late.year - early.year, late.month - early.month, late.day - early.day};
    // From 31 January to 1 March 2001: days are 1 - 31 = -30, plus max(31, 28) = 31, which gives
    // 1. Months drop from 2 to 1, so the result is 0a 1m 1j.
    if (late.day < early.day) {
        span.days += std::max(MonthLength(early.year, early.month),
                              LengthOfMonthBefore(late.year, late.month));
        --span.months;
    }
    // From November 2001 to February 2002, months are 2 - 11 = -9; adding 12 gives 3, and years
    // drop from 1 to 0.
    if (span.months < 0) {
        span.months += 12;
        --span.years;
    }
    return span;
}

std::string Format_Ymd3(DayNumber ref, DayNumber d)
{
    const YmdSpan span = YmdSpanOf(ref, d);
    // The blank follows the sign in both directions, so a later d starts with a blank: " 1a 2m
    // 5j".
    std::string text = d < ref ? "-" : "";
    text += " " + std::to_string(span.years) + "a " + std::to_string(span.months) + "m "
            + std::to_string(span.days) + "j";
    return text;
}

std::string FormatDelta(int mode, DayNumber ref, DayNumber d)
{
    switch (mode) {
    case DeltaDays:
        // DeltaDays: d - ref in 64 bits, with "-" only for an earlier d; the same day gives the
        // empty text.
        return d == ref ? std::string() : std::to_string(static_cast<long long>(d) - ref);
    case DeltaYmd:
        return Format_Ymd3(ref, d);
    case DeltaWeeks:
        return Format_Weeks3(ref, d);
    default:
        return {};
    }
}

std::string DeltaCaption(int mode, DayNumber ref, DayNumber d)
{
    // The same day has no caption, whatever the mode.
    if (d == ref)
        return {};
    switch (mode) {
    case DeltaDays:
        return "Écart en jours";
    case DeltaYmd:
        return "Écart en a, m et j";
    case DeltaWeeks:
        return "Écart en sem, j";
    default:
        return {};
    }
}

namespace {

// "1 jour", "2 jours": French counts 0 and 1 in the singular. "mois" is its own plural.
std::string Counted(long long count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + " " + std::string(count > 1 ? plural : singular);
}

// "1 an", "1 an et 2 jours", "1 an, 2 mois et 5 jours": the units that count.
std::string JoinedUnits(const std::vector<std::string>& units)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Each unit after the first is preceded by " et " when it is the last and by ", "
        // otherwise.
        if (i > 0)
            text += i + 1 == units.size() ? " et " : ", ";
        text += units[i];
    }
    return text;
}

} // namespace

std::string SpokenDelta(int mode, DayNumber ref, DayNumber d)
{
    if (d == ref)
        return "la date de référence";
    // The day count n is used only by the week and day forms.
    const long long n = std::llabs(static_cast<long long>(d) - ref);
    std::vector<std::string> units;
    if (mode == DeltaYmd) {
        const YmdSpan span = YmdSpanOf(ref, d);
        if (span.years > 0)
            units.push_back(Counted(span.years, "an", "ans"));
        if (span.months > 0)
            units.push_back(Counted(span.months, "mois", "mois"));
        if (span.days > 0)
            units.push_back(Counted(span.days, "jour", "jours"));
    } else if (mode == DeltaWeeks) {
        if (n / 7 > 0)
            units.push_back(Counted(n / 7, "semaine", "semaines"));
        if (n % 7 > 0)
            units.push_back(Counted(n % 7, "jour", "jours"));
    } else {
        units.push_back(Counted(n, "jour", "jours"));
    }
    return JoinedUnits(units) + (d > ref ? " après" : " avant") + " la date de référence";
}

bool Parse_Delta3(int mode, std::string_view text, DayNumber ref, DayNumber& target)
{
    // Set first, so every false return leaves target at -1.
    target = -1;
    if (mode != DeltaYmd && mode != DeltaWeeks)
        return false;

    // Numbers are read up to this bound and held there: any count that large leaves the
    // working range, and the sums below stay far inside 64 bits.
    constexpr std::int64_t NumberCap = 10'000'000'000'000;  // 1e13
    // Digits gather here until a unit letter takes them. Digits after the last unit letter are
    // left here and ignored.
    std::int64_t buffer = 0;
    std::int64_t years = 0, months = 0, weeks = 0, days = 0;
    bool minus = false, seenA = false, seenM = false, seenS = false, seenJ = false;
    char previous = ' ';

    // Takes the digits read so far as the value of a unit that must not have come before.
    auto takeUnit = [&buffer](bool& seen, std::int64_t& value) {
        if (seen)
            return false;
        seen = true;
        value = buffer;
        buffer = 0;
        return true;
    };

    for (const char c : text) {
        bool ok = true;
        // One minus is allowed anywhere in the text; a second one fails.
        if (c == '-') {
            ok = !minus;
            minus = true;
        } else if (IsDigit(c)) {
            // Once the cap is reached the value stays there, since cap * 10 + digit exceeds it;
            // cap * 10 still fits in 64 bits.
            buffer = std::min(buffer * 10 + (c - '0'), NumberCap);
        } else if (c == ' ') {
            // The blank starting previous makes leading blanks acceptable. After a digit a blank
            // fails, so "1 a" is refused while "1a 2m" is accepted.
            ok = previous == ' ' || previous == 'j' || previous == '-'
                 || (mode == DeltaYmd && (previous == 'a' || previous == 'm'))
                 || (mode == DeltaWeeks && previous == 's');
        } else if (c == 'a' && mode == DeltaYmd) {
            ok = takeUnit(seenA, years);
        } else if (c == 'm' && mode == DeltaYmd) {
            ok = takeUnit(seenM, months);
        } else if (c == 's' && mode == DeltaWeeks) {
            ok = takeUnit(seenS, weeks);
        } else if (c == 'j') {
            ok = takeUnit(seenJ, days);
        } else {
            ok = false;
        }
        if (!ok)
            return false;
        previous = c;
    }

    // The sign applies to every unit of the difference together.
    const std::int64_t sign = minus ? -1 : 1;
    std::int64_t found = 0;
    if (mode == DeltaYmd) {
        const CivilDate from = DateOfDayNumber(ref);
        // Months are counted from year 0. For 15 March 2001 minus 2 months: 12 * 2001 + 2 - 2 =
        // 24012, which gives year 2001, month index 0 and so January.
        const std::int64_t monthCount =
            12 * std::int64_t(from.year) + (from.month - 1) + sign * (12 * years + months);
        // Rounded down, so that a month count below zero still gives a month in 1..12.
        const std::int64_t year = monthCount >= 0 ? monthCount / 12 : -((-monthCount + 11) / 12);
        const int month = static_cast<int>(monthCount - 12 * year) + 1;
        // The days move the same way as the months, so a month outside 1583..5000 puts
        // the day outside the range; stopping here keeps DayNumberOf within 32 bits.
        if (year < FirstWorkingYear || year > LastWorkingYear)
            return false;
        // The days are added after the month move, as a plain day count with the same sign.
        found = DayNumberOf(from.day, month, static_cast<int>(year)) + sign * days;
    } else {
        // With each count held at the cap, 7 * weeks + days stays far inside 64 bits.
        found = ref + sign * (7 * weeks + days);
    }
    // Both modes end with the same check against the working range.
    if (found < FirstDayNumber || found > LastDayNumber)
        return false;
    target = static_cast<DayNumber>(found);
    return true;
}

DeltaEntry ParseDayCount(std::string_view text, DayNumber ref)
{
    double value = 0;
    // Only the exact texts "" and "-" mean zero; any other text is trimmed and read.
    if (text != "" && text != "-") {
        const auto first = text.find_first_not_of(' ');
        // A text of blanks only is Invalid.
        if (first == std::string_view::npos)
            return {};
        const auto last = text.find_last_not_of(' ');
        // A writable copy of the trimmed number, so that a comma can be turned into a point.
        std::string number(text.substr(first, last - first + 1));

        // Sign, digits, an optional decimal part after "." or ","; at least one digit.
        std::size_t i = 0;
        if (number[0] == '+' || number[0] == '-')
            i = 1;
        const bool negative = number[0] == '-';
        std::size_t digits = 0;
        bool separator = false;
        for (; i < number.size(); ++i) {
            char& c = number[i];
            if (IsDigit(c)) {
                ++digits;
            } else if ((c == '.' || c == ',') && !separator) {
                separator = true;
                // from_chars reads only '.' as the decimal point, so a comma becomes one.
                c = '.';
            } else {
                return {};
            }
        }
        // A sign or a separator without any digit, such as "+" or "-.", is Invalid.
        if (digits == 0)
            return {};

        // from_chars takes a leading minus but no plus, so a plus is skipped.
        const std::size_t start = number[0] == '+' ? 1 : 0;
        const auto [end, error] =
            std::from_chars(number.data() + start, number.data() + number.size(), value);
        // A number too large for a double becomes an infinity of its sign, and the clamps below
        // then turn it into the range limit.
        if (error == std::errc::result_out_of_range)
            value = negative ? -HUGE_VAL : HUGE_VAL;
        else if (error != std::errc())
            return {};
        // 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2.
        value = std::nearbyint(value);  // the default rounding: halves to the even neighbour
    }

    // The sum is a double, so a huge or infinite value still compares correctly against the
    // limits.
    const double target = ref + value;
    if (target > LastDayNumber)
        return {DeltaEntry::BeyondLast, LastDayNumber};
    if (target < FirstDayNumber)
        return {DeltaEntry::BeforeFirst, FirstDayNumber};
    return {DeltaEntry::InRange, static_cast<DayNumber>(target)};
}

DeltaEntry ReadDelta(int mode, std::string_view text, DayNumber ref)
{
    if (mode == DeltaDays)
        return ParseDayCount(text, ref);
    DayNumber target = 0;
    // A false result gives the default entry: Invalid, with target 0.
    if (!Parse_Delta3(mode, text, ref, target))
        return {};
    return {DeltaEntry::InRange, target};
}

bool IsPartialDayCount(std::string_view text)
{
    // An empty text or one of blanks only can still be completed.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return true;
    // After an optional sign only digits and one separator may follow; a complete number such as
    // "12" also gives true.
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c))
            continue;
        if ((c == '.' || c == ',') && !separator) {
            separator = true;
            continue;
        }
        // Any other character, a trailing blank included, makes the text one that digits cannot
        // complete.
        return false;
    }
    return true;
}
