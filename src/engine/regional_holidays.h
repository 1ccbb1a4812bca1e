// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/region.h"

#include <string_view>
#include <vector>

// The public holidays that a region keeps beside the mainland's.
enum class RegionalFeast {
    GoodFriday,    // Vendredi saint, two days before Easter
    SaintStephen,  // 26 December
    Abolition,     // the abolition of slavery, on the region's own date
    Schoelcher,    // 21 July, Victor Schœlcher's day
};

// The feast's label in the year's tables, written like the mainland's holidays ("NOËL").
std::string_view LabelOf(RegionalFeast feast);
// Its full name, where the label is abbreviated for the grid: "Vendredi saint".
std::string_view FullNameOf(RegionalFeast feast);

struct RegionalHoliday {
    DayNumber day = 0;
    RegionalFeast feast = RegionalFeast::GoodFriday;
};

// The region's own holidays of the year, by date; none for the mainland, nor before the
// year each rule took effect. easterDay is the year's Easter Sunday.
std::vector<RegionalHoliday> RegionalHolidays(Region region, int year, DayNumber easterDay);
