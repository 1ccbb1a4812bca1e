#pragma once

#include "engine/day_numbers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The tables of the one computed year. Only Calcule_Annee writes them; every view reads
// them through YearData(), or TablesFor(y) when it needs a day of year y. Computing
// another year replaces everything: no reader may assume the tables still hold the year
// it used last.

// Day flags, plane 1 of DayGrid.
inline constexpr std::int16_t DF_REST = 1;    // Sunday, public holiday or rest feast
inline constexpr std::int16_t DF_TODAY = 2;   // the system date, in the current year only
inline constexpr std::int16_t DF_FEAST = 4;   // a feast shown in italics
inline constexpr std::int16_t DF_BRIDGE = 8;  // a working day between two days off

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
    int CurrentYear = 0;                    // 0 until a year is computed
    std::array<int, 13> MonthLengths{};     // [1..12]
    // DayGrid[plane][day][month], day 1..31, month 1..12. Cells of days that do not
    // exist keep what they held: bound loops by MonthLengths.
    std::int16_t DayGrid[3][32][13]{};
    // DayNames[day][month]: the feasts of the day, latest placed first, each followed by
    // "/", then the saint's name.
    std::string DayNames[32][13];
    // Slots of holidays that did not exist in the year keep their previous value (0
    // before any year wrote them).
    std::array<DayNumber, SpecialDayCount> SpecialDays{};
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
    // Day n's rank in the computed year: 1 for 1 January. n must lie in that year.
    int dayOfYear(DayNumber n) const { return n - YearStartDay + 1; }
    // The days after the day of rank dayOfYear to the end of the year: 0 for 31 December.
    int daysLeft(int dayOfYear) const { return dayCount() - dayOfYear; }
};

const YearTables& YearData();

inline constexpr int FirstComputableYear = 1582;
inline constexpr int LastComputableYear = 5001;

// Computes every table of the year ac. A year outside 1582..5001 is ignored: nothing
// changes, the caption hook is not called. 1582 is computed in the proleptic Gregorian
// calendar.
void Calcule_Annee(int ac);

// The tables of year y, computed by Calcule_Annee only when they hold another year (so
// the caption hook runs only then). For a year outside 1582..5001 the tables stay as they
// were: check CurrentYear when the year may be out of range.
const YearTables& TablesFor(int year);

// Forgets the computed year: every table back to its state at the start of the process
// (CurrentYear 0, SpecialDays 0), so that the next Calcule_Annee computes the year as if
// it were the first. The caption hook is not called.
void ResetYearTables();

// Called by each accepted Calcule_Annee before it computes, so that the main window can
// set its caption to the text of its year box. Empty by default.
void SetYearCaptionHook(std::function<void()> hook);

// The dominical letter or letters of the computed year: "G" for 2001, "BA" for 2000
// (the letter of January and February first in a leap year).
std::string DominicalLetters();
