// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/almanac_text.h"

#include "engine/julian_calendar.h"
#include "engine/republican_calendar.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

// Hours get no padding, minutes a leading zero: 25080 seconds are 418 minutes, "6 h 58".
std::string ClockText(double seconds)
{
    // A rise at 23:59:50 stays on its day.
    const long long minutes = std::min(std::llround(seconds / 60), 24LL * 60 - 1);
    const long long minute = minutes % 60;
    return std::to_string(minutes / 60) + " h " + (minute < 10 ? "0" : "") + std::to_string(minute);
}

// Unlike ClockText, no cap: 86400 seconds give "24 h 00".
std::string DurationText(double seconds)
{
    const long long minutes = std::llround(seconds / 60);
    const long long minute = minutes % 60;
    return std::to_string(minutes / 60) + " h " + (minute < 10 ? "0" : "") + std::to_string(minute);
}

std::string ClockKindText(const Place& place, bool legalTime)
{
    if (!legalTime)
        return "temps moyen local";
    return place.zoneTown.empty() ? "heure légale" : "heure légale de " + std::string(place.zoneTown);
}

namespace {

// Counted in characters, not bytes, so an accented letter such as the "é" in "levé" counts once.
constexpr std::size_t LineWidth = 80;
// Nine blanks, the width of "Soleil : ", so that a second line starts under the times.
constexpr std::string_view Indent = "         ";  // under the words after "Soleil : "

bool fits(const std::string& line)
{
    return Utf8CharCount(line) <= LineWidth;
}

} // namespace

std::string SunTimesText(const SunDay& sun)
{
    // When both flags are set, alwaysUp wins.
    if (sun.alwaysUp || sun.alwaysDown)
        return sun.alwaysUp ? "toujours levé, jour polaire" : "toujours couché, nuit polaire";
    return (sun.rise ? "lever " + ClockText(*sun.rise) : "pas de lever") + ", "
        + (sun.set ? "coucher " + ClockText(*sun.set) : "pas de coucher");
}

std::vector<std::string> SunLines(const SunDay& sun, const Place& place)
{
    const std::string where = "(" + PlaceName(place) + ", " + ClockKindText(place, sun.legalTime) + ")";
    const std::string head = "Soleil : " + SunTimesText(sun);
    // The day's length is left out for a polar day or night, and when the day has no daylight
    // value.
    const std::string length = sun.daylight && !sun.alwaysUp && !sun.alwaysDown
        ? DurationText(*sun.daylight) + " de jour"
        : "";
    // One line when it fits; else the day's length, then the place too, on a second line.
    if (length.empty()) {
        if (fits(head + " " + where))
            return {head + " " + where};
        return {head, std::string(Indent) + where};
    }
    // The forms are tried from longest to shortest; the last is returned without a check of its
    // width, so it may still pass 80 characters.
    if (fits(head + " " + where + ", " + length))
        return {head + " " + where + ", " + length};
    if (fits(head + " " + where + ","))
        return {head + " " + where + ",", std::string(Indent) + length};
    return {head + ",", std::string(Indent) + where + ", " + length};
}

std::vector<std::string> AlmanacLines(DayNumber n, const Place& place)
{
    std::vector<std::string> lines = SunLines(SunOf(n, place), place);
    // Only days that have a Republican date get this line, so the result holds one line fewer
    // otherwise.
    if (const std::optional<RepublicanDate> republican = RepublicanDateOf(n))
        lines.push_back("Calendrier républicain : " + RepublicanText(*republican));
    lines.push_back("Calendrier julien : " + JulianCalendarText(n));
    lines.push_back("Jour julien : " + std::to_string(JulianDayNumberOf(n)));
    return lines;
}
