// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <optional>
#include <string>
#include <string_view>

// The French Republican calendar as France used it, from 1 vendémiaire an I (22 September
// 1792) to 10 nivôse an XIV (31 December 1805): twelve months of three décades, then five
// complementary days, six in the years III, VII and XI.

struct RepublicanDate {
    int year = 0;   // 1..14
    int month = 0;  // 1..12, 13 for the complementary days
    int day = 0;    // 1..30, 1..6 for the complementary days
    friend bool operator==(const RepublicanDate&, const RepublicanDate&) = default;
};

// The date of day n, nothing outside 22 September 1792 .. 31 December 1805.
std::optional<RepublicanDate> RepublicanDateOf(DayNumber n);

// The day's name: "Raisin" for 1 vendémiaire, "jour de la Vertu" for the first
// complementary day.
std::string_view RepublicanDayName(const RepublicanDate& date);

// "Primidi 1er vendémiaire an I, Raisin"; "Jour de la Vertu an II, 1er jour complémentaire".
std::string RepublicanText(const RepublicanDate& date);
