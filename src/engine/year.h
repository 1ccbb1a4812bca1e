// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"
#include "engine/region.h"
#include "engine/regional_holidays.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A year's tables are a value: ComputeYear makes them from the year and the calendar's
// context (the region, today's date), and TablesFor answers from a small cache. Each window
// asks for the year it shows; no table stands for "the" current year.

// Day flags, plane 1 of DayGrid.
inline constexpr std::int16_t DF_REST = 1;    // Sunday, public holiday or rest feast
inline constexpr std::int16_t DF_TODAY = 2;   // the system date, in the current year only
inline constexpr std::int16_t DF_FEAST = 4;   // a feast shown in italics
inline constexpr std::int16_t DF_BRIDGE = 8;  // a working day between two days off
// Either makes a day stand out: bold in the grids, in its own colour.
inline constexpr std::int16_t DF_REST_OR_TODAY = DF_REST | DF_TODAY;

// DayGrid planes.
inline constexpr int PlaneWeekday = 0;  // week-day code 0..6, 0 = Sunday
inline constexpr int PlaneFlags = 1;    // DF_* flags
inline constexpr int PlanePhase = 2;    // moon phase code 0..4

// SpecialDays slots: slot s holds the day named NameList[367 + s].
inline constexpr int SpecialDayCount = 29;
enum SpecialDaySlot : int {
    SD_Advent = 0, SD_Trinity = 1, SD_Souvenir = 2, SD_JoanOfArc = 3, SD_CorpusChristi = 4,
    SD_Epiphany = 5, SD_MothersDay = 6, SD_FathersDay = 7,
    SD_EasterFirst = 8,  // 8..16: EasterOffsets rows 1..9 (row r in slot r + 7)
    SD_SeasonFirst = 17, // 17..20: the four season starts
    SD_NewYear = 21, SD_LabourDay = 22, SD_Victory = 23, SD_Bastille = 24,
    SD_Armistice = 25, SD_Christmas = 26, SD_Assumption = 27, SD_AllSaints = 28,
};

struct YearTables {
    int Year = 0;                           // 0: no year (outside 1582..5001)
    std::array<int, 13> MonthLengths{};     // [1..12]
    // DayGrid[plane][day][month], day 1..31, month 1..12. Cells of days that do not
    // exist hold 0: bound loops by MonthLengths.
    std::int16_t DayGrid[3][32][13]{};
    // DayNames[day][month]: the feasts of the day, latest placed first, each followed by
    // "/", then the saint's name.
    std::string DayNames[32][13];
    // A slot is empty in the years before its holiday existed (1 May before 1892, 8 May
    // before 1945, 14 July before 1880, 11 November before 1918).
    std::array<std::optional<DayNumber>, SpecialDayCount> SpecialDays{};
    Region region = Region::Metropole;
    // The region's own holidays, by date: rest days named in front of their labels.
    std::vector<RegionalHoliday> RegionalDays;
    DayNumber YearStartDay = 0;  // 1 January
    JulianDay YearStartJD = 0;   // 0h of 1 January
    JulianDay RunningJD = 0;     // 0h of the following 1 January
    int GoldenNumber = 0;        // 1..19
    int SolarCycle = 0;          // 1..28
    int RomanIndiction = 0;      // 1..15
    int Epact = 0;               // 0..29
    DayNumber EasterDay = 0;     // Easter Sunday

    std::int16_t flags(int day, int month) const { return DayGrid[PlaneFlags][day][month]; }
    int weekday(int day, int month) const { return DayGrid[PlaneWeekday][day][month]; }
    int phase(int day, int month) const { return DayGrid[PlanePhase][day][month]; }
    bool isLeap() const { return MonthLengths[2] == 29; }
    int dayCount() const { return isLeap() ? 366 : 365; }
    // Day n's rank in the year: 1 for 1 January. n must lie in that year.
    int dayOfYear(DayNumber n) const { return n - YearStartDay + 1; }
    // The days after the day of rank dayOfYear to the end of the year: 0 for 31 December.
    int daysLeft(int dayOfYear) const { return dayCount() - dayOfYear; }
};

inline constexpr int FirstComputableYear = 1582;
inline constexpr int LastComputableYear = 5001;

// Every table of the year, with DF_TODAY on the context's today when it lies in that year
// and the holidays of its region. A year outside 1582..5001 gives empty tables (Year 0, no
// days). 1582 is computed in the proleptic Gregorian calendar.
YearTables ComputeYear(int year, const CalendarContext& context);

// The tables of ComputeYear(year, context). A few years are kept, so that asking again for
// a year in the same context costs nothing; the tables stay valid for as long as the
// caller holds them, whatever is asked for meanwhile.
std::shared_ptr<const YearTables> TablesFor(int year, const CalendarContext& context);

// The dominical letter or letters of the year: "G" for 2001, "BA" for 2000 (the letter of
// January and February first in a leap year).
std::string DominicalLetters(const YearTables& year);
