// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_format.h"

#include "engine/tables.h"
#include "engine/utf8.h"

#include <cstdio>

// %04d pads the year to four digits and %02d pads month and day, so 15 April 2001 gives
// "2001-04-15".
std::string IsoDate(DayNumber n)
{
    const CivilDate date = DateOfDayNumber(n);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string LongDate(DayNumber n, bool withYear)
{
    // MonthNames is indexed by the month number itself (4 for April), and WeekdayNames by
    // WeekdayOf's result.
    const CivilDate date = DateOfDayNumber(n);
    std::string text = std::string(WeekdayNames[WeekdayOf(n)]) + " " + std::to_string(date.day) +
                       " " + std::string(MonthNames[date.month]);
    if (withYear)
        text += " " + std::to_string(date.year);
    return text;
}

std::string PadRight(std::string_view text, std::size_t width)
{
    // Counting characters rather than bytes pads "Décembre" (8 characters, 9 bytes) the same as an
    // ASCII word of eight letters.
    const std::size_t chars = Utf8CharCount(text);
    std::string padded(text);
    // "Dimanche 15 Avril" (17 characters) in width 24 gets 7 blanks; a text of 24 characters or
    // more still gets one, so the next column never touches it.
    padded.append(chars < width ? width - chars : 1, ' ');
    return padded;
}

namespace {
// One width for both kinds of line, so a further line's 2 + 24 = 26 blanks put its text under the
// first line's.
constexpr std::size_t ListedDateWidth = 24;
} // namespace

std::string ListedDayLine(DayNumber n, std::string_view what)
{
    return "  " + PadRight(LongDate(n, false), ListedDateWidth) + std::string(what) + "\n";
}

std::string ListedFurtherLine(std::string_view what)
{
    return std::string(2 + ListedDateWidth, ' ') + std::string(what) + "\n";
}
