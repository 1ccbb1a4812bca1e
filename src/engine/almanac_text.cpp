#include "engine/almanac_text.h"

#include "engine/julian_calendar.h"
#include "engine/republican_calendar.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

std::string ClockText(double seconds)
{
    // A rise at 23:59:50 stays on its day.
    const long long minutes = std::min(std::llround(seconds / 60), 24LL * 60 - 1);
    const long long minute = minutes % 60;
    return std::to_string(minutes / 60) + " h " + (minute < 10 ? "0" : "") + std::to_string(minute);
}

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

std::vector<std::string> SunLines(const SunDay& sun, const Place& place)
{
    const std::string where = "(" + PlaceName(place) + ", " + ClockKindText(place, sun.legalTime) + ")";
    if (sun.alwaysUp)
        return {"Soleil : toujours levé, jour polaire " + where};
    if (sun.alwaysDown)
        return {"Soleil : toujours couché, nuit polaire " + where};
    const std::string rise = sun.rise ? "lever " + ClockText(*sun.rise) : "pas de lever";
    const std::string set = sun.set ? "coucher " + ClockText(*sun.set) : "pas de coucher";
    std::string line = "Soleil : " + rise + ", " + set + " " + where;
    if (!sun.daylight)
        return {line};
    const std::string length = DurationText(*sun.daylight) + " de jour";
    constexpr std::size_t LineWidth = 80;
    if (Utf8CharCount(line) + 2 + length.size() <= LineWidth)
        return {line + ", " + length};
    return {line + ",", "         " + length};
}

std::vector<std::string> AlmanacLines(DayNumber n, const Place& place)
{
    std::vector<std::string> lines = SunLines(SunOf(n, place), place);
    if (const std::optional<RepublicanDate> republican = RepublicanDateOf(n))
        lines.push_back("Calendrier républicain : " + RepublicanText(*republican));
    lines.push_back("Calendrier julien : " + JulianCalendarText(n));
    lines.push_back("Jour julien : " + std::to_string(JulianDayNumberOf(n)));
    return lines;
}
