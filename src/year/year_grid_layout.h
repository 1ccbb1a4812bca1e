// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The year grid laid out: a page of month columns, one row per day, an empty row after
// each Sunday (the rows of week_rows.h); lengths in twips.

#include "engine/day_cells.h"

#include <string>
#include <vector>

struct YearTables;

// The grid's measures, the GridMetrics entries of the same names: the window's, or those
// of a printed page.
struct YearGridMetrics {
    int columnLeft = 0;
    int titleTop = 0;
    int dayNumberX = 0;    // from the row's text start
    int labelX = 0;        // from the row's text start
    int moonDx = 0;
    int moonDy = 0;
    int columnWidth = 0;   // with the gap to the next column
    int rowHeight = 0;
    int columnGap = 0;
    int weekNumberPoints = 0;
    int displayOptions = 0;  // SHOW_WEEKS | SHOW_FRAMES
    friend bool operator==(const YearGridMetrics&, const YearGridMetrics&) = default;
};

// The display options' bits.
inline constexpr int YearGridShowWeeks = 1;
inline constexpr int YearGridShowFrames = 2;
inline constexpr int YearGridTitleHeight = 210;

// A week number beside its week's rows.
struct YearWeekLabel {
    double x = 0;  // the text's top-left
    double y = 0;
    int week = 0;  // ISO 8601
    std::string text;
};

struct YearGridColumn {
    int month = 0;              // 1..12
    std::string name;           // "janvier"
    TwipsBox title;             // the month's title above the column
    TwipsBox frame;             // the column's frame, from under the title to the last row
    std::vector<YearWeekLabel> weeks;  // empty unless the week numbers are shown
};

struct YearGridDay : DayCell {
    int column = 0;        // 0 for the page's first month
    int row = 0;           // grid row 1..36, the scrolled-away rows counted
    int dayOfMonth = 0;
    double textX = 0;      // the row's text start (the moon glyph stands there too)
    double textY = 0;
    std::string weekday;   // the two first letters of its name
    std::string label;     // the first of its feasts or saint
    bool sunday = false;   // an empty row follows
};

struct YearGridLayout {
    YearGridMetrics metrics;
    int rowOffset = 0;
    std::vector<YearGridColumn> columns;
    // The shown days in painting order, row by row and left to right in each row.
    std::vector<YearGridDay> cells;
};

// The page of `columns` months from firstMonth, rowOffset rows scrolled away; columns
// past December are left out.
YearGridLayout LayOutYearGrid(const YearTables& year, const YearGridMetrics& metrics, int firstMonth,
                              int columns, int rowOffset);

// The day whose row holds a point: its cell, or the gap after it up to the next column, so
// that a click anywhere across a row picks its day. None on a separator row, a title, a
// margin or a scrolled-away row.
const YearGridDay* DayRowAt(const YearGridLayout& layout, LayoutPoint point);
