// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_layout.h"

#include "engine/day_numbers.h"

#include <cmath>

int RowOffsetMaxFor(double outerHeight, int rowHeight)
{
    // 36 rows of days and the title row, less what the height holds beyond the six rows
    // of the year box, the titles and the window's frame.
    const double k = std::nearbyint(outerHeight / rowHeight - 6);  // halves to even
    const double hidden = 37 - k;
    constexpr int MostHidden = 35;  // of the 36 grid rows
    return hidden <= 0 ? 0 : hidden >= MostHidden ? MostHidden : int(hidden);
}

int MonthsPerPageFor(double outerWidth, int left, int columnWidth)
{
    const int n = FloorToInt((outerWidth - 2.0 * left) / columnWidth);
    return n <= 0 ? 1 : n;
}

int SnappedWidthFor(int n, int left, int columnWidth, int gap)
{
    return n * columnWidth + 2 * left + gap + 40;
}

int LastPageFor(int n)
{
    return n > 0 ? 11 / n : 0;
}

int StepAnchorMonth(int anchor, int months)
{
    const int fromJanuary = (anchor - 1 + months) % 12;
    return (fromJanuary < 0 ? fromJanuary + 12 : fromJanuary) + 1;
}
