// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The built-in vocabulary: month and week-day names, one saint for each day of a leap
// year, the feast names, the feasts that move with Easter, the season names and the
// statistics labels, all fixed at compile time.

// MonthNames[1..12]; index 0 is empty.
extern const std::array<std::string_view, 13> MonthNames;
// WeekdayNames[0..6] by week-day code, 0 = "Dimanche".
extern const std::array<std::string_view, 7> WeekdayNames;
// NameList[1..395]: 1..366 the saint of each day of a leap year (60 = 29 February,
// 61 = 1 March in every year); 367..395 the feast names, slot 367 + s naming
// SpecialDays slot s. Index 0 is empty.
extern const std::array<std::string_view, 396> NameList;
inline constexpr int FeastNameBase = 367;

struct EasterOffset {
    std::int16_t offset;  // days from Easter Sunday
    std::int16_t flags;   // day flags stored on that day (DF_REST or DF_FEAST)
};
// EasterOffsets[1..9]; row r is named NameList[374 + r]. Index 0 is unused.
extern const std::array<EasterOffset, 10> EasterOffsets;

// SeasonNames[0..3]: March equinox, June solstice, September equinox, December solstice.
extern const std::array<std::string_view, 4> SeasonNames;

inline constexpr int StatColumns = 18;
// The statistics labels, by category (stats/statistics.h). Columns 8..11 are also the
// short names of the moon phase codes 1..4 (code + 7).
extern const std::array<std::string_view, StatColumns> StatLabels;

// The design-time tool tip of the day sheet's moon picture.
inline constexpr std::string_view MoonTipDefault = "Phase de la lune.";
