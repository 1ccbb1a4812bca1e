// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "year/year_grid_layout.h"

// The day markers and switches that several windows share.

inline constexpr DayNumber NoDay = -1;

// The layout metrics of the views, in twips, GridMetrics(a, k) with a = 0, 1 and
// k = 0..11: the defaults from which each view makes its own measures (the year view its
// display options too, and printing its printed measures).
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
// A GridMetrics entry by its name: GridMetrics()[GM_ColumnWidth] is GridMetrics(0, 5).
struct GridKey {
    int a;
    int k;
};
inline constexpr GridKey GM_ColumnLeft{0, 0};
inline constexpr GridKey GM_TitleTop{1, 0};
inline constexpr GridKey GM_DayNumberX{0, 1};
inline constexpr GridKey GM_LabelX{1, 1};
inline constexpr GridKey GM_MoonDx{0, 2};
inline constexpr GridKey GM_MoonDy{1, 2};
inline constexpr GridKey GM_MonthSheetLeft{0, 3};
inline constexpr GridKey GM_MonthSheetTop{1, 3};
inline constexpr GridKey GM_MonthCellWidth{0, 4};
inline constexpr GridKey GM_MonthCellHeight{1, 4};
inline constexpr GridKey GM_ColumnWidth{0, 5};
inline constexpr GridKey GM_RowHeight{1, 5};
inline constexpr GridKey GM_WeekNumberPoints{0, 7};
inline constexpr GridKey GM_DisplayOptions{1, 7};
inline constexpr GridKey GM_ColumnLeftInput{0, 8};
inline constexpr GridKey GM_FrameMargin{1, 8};
inline constexpr GridKey GM_ColumnGap{0, 9};
inline constexpr GridKey GM_StatFirstRowTop{0, 10};
inline constexpr GridKey GM_StatRowHeight{1, 10};

class GridMetricsTable {
public:
    GridMetricsTable();
    int operator()(int a, int k) const { return m_values[a][k]; }
    int operator[](GridKey key) const { return m_values[key.a][key.k]; }

private:
    int m_values[2][12];
};

// Display options, bits of GridMetrics(1, 7): those of the year grid's layout.
inline constexpr int SHOW_WEEKS = YearGridShowWeeks;
inline constexpr int SHOW_FRAMES = YearGridShowFrames;

const GridMetricsTable& GridMetrics();
