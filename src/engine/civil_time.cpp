// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/civil_time.h"

#include <date/tz.h>

#include <cmath>
#include <stdexcept>

namespace {

const date::time_zone* zoneOf(const Place& place)
{
    try {
        return date::locate_zone(std::string(place.zone));
    } catch (const std::runtime_error&) {  // no such zone, or no database on the system
        return nullptr;
    }
}

constexpr long long SecondsPerDay = 86400;
constexpr DayNumber UnixEpochDay = 719529;  // 1 January 1970
// The system's zone files list each change up to 2037 and leave the later years to a
// rule in their last line, which the library does not read.
constexpr int LastListedYear = 2037;

// unixSeconds, for a later year, moved to the latest listed year of the same calendar
// (its 1 January on the same week day, of the same length), whose changes fall on the
// same days: a 28-year span holds every kind of year.
long long withinListedYears(long long unixSeconds)
{
    const DayNumber day = static_cast<DayNumber>(UnixEpochDay + unixSeconds / SecondsPerDay);
    const int year = DateOfDayNumber(day).year;
    if (year <= LastListedYear)
        return unixSeconds;
    const DayNumber newYear = DayNumberOf(1, 1, year);
    for (int listed = LastListedYear; listed > LastListedYear - 28; --listed) {
        const DayNumber listedNewYear = DayNumberOf(1, 1, listed);
        if (IsLeapYear(listed) == IsLeapYear(year) && WeekdayOf(listedNewYear) == WeekdayOf(newYear))
            return unixSeconds + static_cast<long long>(listedNewYear - newYear) * SecondsPerDay;
    }
    return unixSeconds;
}

} // namespace

CivilOffset CivilOffsetAt(const Place& place, long long unixSeconds)
{
    if (const date::time_zone* zone = zoneOf(place)) {
        const date::sys_info info = zone->get_info(date::sys_seconds(std::chrono::seconds(withinListedYears(unixSeconds))));
        if (info.abbrev != "LMT")
            return {static_cast<int>(info.offset.count()), true};
    }
    // 360° of longitude make 24 hours: 240 s a degree.
    return {static_cast<int>(std::lround(place.longitude * 240)), false};
}
