#pragma once

#include "engine/day_numbers.h"

#include <cstdint>

// The day markers and switches that several windows share.

inline constexpr DayNumber NoDay = -1;

// Illustrations of the month view and the day sheet.
enum IllustrationModes : int { IllustrationNone = 0, IllustrationIcons = 1, IllustrationBiorhythms = 2 };

// The layout metrics of the views, in twips, GridMetrics(a, k) with a = 0, 1 and
// k = 0..11. Only printing changes entries, and it puts them back.
//   k  (0, k)                          (1, k)
//   0  x of month column 0 (52)        y of the month titles (630)
//   1  day number x offset (300)       label x offset (570)
//   2  moon symbol dx (-100)           moon symbol dy (100)
//   3  month sheet x origin (800)      month sheet y origin (1310)
//   4  month cell width (1200)         month cell height (950)
//   5  month column width (1980)       grid row height (200)
//   7  week number points (44)         display options, SHOW_WEEKS | SHOW_FRAMES (2)
//   8  input of (0, 0) (1)             input of (0, 0), printed frame margin (40)
//   9  gap between columns (40)        -
//  10  statistics metrics (400)        statistics metrics (200)
//  11  biorhythm amplitude (320)       biorhythm axis level (370)
class GridMetricsTable {
public:
    GridMetricsTable();
    std::int16_t& operator()(int a, int k) { return m_values[a][k]; }
    std::int16_t operator()(int a, int k) const { return m_values[a][k]; }

private:
    std::int16_t m_values[2][12];
};

// Display options, bits of GridMetrics(1, 7).
inline constexpr int SHOW_WEEKS = 1;
inline constexpr int SHOW_FRAMES = 2;

struct SharedState {
    DayNumber TodayDay = 0;   // the system date
    DayNumber RefDay = 0;     // the command-line date, or today
    DayNumber ShownDay = 0;   // the day on the day sheet
    DayNumber SelDay = NoDay; // the highlighted day
    int IllustrationMode = IllustrationIcons;
    GridMetricsTable GridMetrics;
};

SharedState& Shared();

inline GridMetricsTable& GridMetrics()
{
    return Shared().GridMetrics;
}
