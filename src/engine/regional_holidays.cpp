// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/regional_holidays.h"

#include <algorithm>
#include <array>

namespace {

// One holiday of one region: a fixed date (day and month), or Good Friday (day 0), from
// firstYear on.
struct RegionalRule {
    Region region;
    RegionalFeast feast;
    int day;
    int month;
    int firstYear;
};

// clang-format off
constexpr std::array<RegionalRule, 12> Rules = {{
    // Alsace-Moselle: Good Friday and 26 December, holidays of the local ordinance of
    // 16 August 1892, kept when the three departments returned to France (law of
    // 17 October 1919 on their transitional regime, then law of 1 June 1924); today Code du
    // travail, art. L3134-13 (Good Friday there only "dans les communes ayant un temple
    // protestant ou une église mixte", shown here for the whole region).
    {Region::AlsaceMoselle, RegionalFeast::GoodFriday,   0,  0, 1919},
    {Region::AlsaceMoselle, RegionalFeast::SaintStephen, 26, 12, 1919},
    // The abolition of slavery: law 83-550 of 30 June 1983, dates of decree 83-1003 of
    // 23 November 1983 (list reordered by decree 2012-553); first kept on the first of
    // these dates after the decree.
    {Region::Guadeloupe,    RegionalFeast::Abolition,    27, 5,  1984},
    {Region::Martinique,    RegionalFeast::Abolition,    22, 5,  1984},
    {Region::Guyane,        RegionalFeast::Abolition,    10, 6,  1984},
    {Region::Reunion,       RegionalFeast::Abolition,    20, 12, 1983},
    {Region::Mayotte,       RegionalFeast::Abolition,    27, 4,  1984},
    // Victor Schœlcher's day: set in Guadeloupe by the governor's decree of 8 June 1914
    // (JO of 11 June 1914); since the 1983 law a day off by custom in Guadeloupe and
    // Martinique, which has no text of its own, taken here from the same year.
    {Region::Guadeloupe,    RegionalFeast::Schoelcher,   21, 7,  1914},
    {Region::Martinique,    RegionalFeast::Schoelcher,   21, 7,  1914},
    // Good Friday in the Antilles and Guyane: a day off by custom, not in the Code du
    // travail; taken from the law of 19 March 1946 that made them departments.
    {Region::Guadeloupe,    RegionalFeast::GoodFriday,   0,  0,  1946},
    {Region::Martinique,    RegionalFeast::GoodFriday,   0,  0,  1946},
    {Region::Guyane,        RegionalFeast::GoodFriday,   0,  0,  1946},
}};
// clang-format on

}  // namespace

std::string_view LabelOf(RegionalFeast feast)
{
    switch (feast) {
    case RegionalFeast::GoodFriday: return "VEND. SAINT";
    case RegionalFeast::SaintStephen: return "ST ÉTIENNE";
    case RegionalFeast::Abolition: return "ABOL. ESCLAV.";
    case RegionalFeast::Schoelcher: return "V. SCHŒLCHER";
    }
    return {};
}

std::string_view FullNameOf(RegionalFeast feast)
{
    switch (feast) {
    case RegionalFeast::GoodFriday: return "Vendredi saint";
    case RegionalFeast::SaintStephen: return "Saint-Étienne";
    case RegionalFeast::Abolition: return "Abolition de l'esclavage";
    case RegionalFeast::Schoelcher: return "Fête de Victor Schœlcher";
    }
    return {};
}

std::vector<RegionalHoliday> RegionalHolidays(Region region, int year, DayNumber easterDay)
{
    std::vector<RegionalHoliday> days;
    for (const RegionalRule& rule : Rules) {
        if (rule.region != region || year < rule.firstYear)
            continue;
        const DayNumber day = rule.day == 0 ? easterDay - 2 : DayNumberOf(rule.day, rule.month, year);
        days.push_back({day, rule.feast});
    }
    std::sort(days.begin(), days.end(), [](const RegionalHoliday& a, const RegionalHoliday& b) { return a.day < b.day; });
    return days;
}
