// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

class Surface;

// Biorhythm drawings, counted from the reference date taken as a birth date.

// The day sheet's three curves for the shown day on the curve box `bior`, whose own scale
// must be set (1000 units across, 746 2/3 down, see biorhythm.h): the axis at 370 in the
// fore colour, then each cycle's 34 points joined by lines and the shown day marked by a
// filled circle of radius 30, intellectual first, physical last and on top. The fill
// style is left solid.
void DrawBiorCurves(Surface& bior, DayNumber shown, DayNumber birth);

// The three bars of day n in a month cell whose top-left corner is (x, y), in twips on
// dest (the month window or the printer), counted from `birth`. The axis runs
// from x + 810 to x + 1040 at y + 390 in dest's fore colour (the day's colour); the bars
// are 45 wide and 350 x the cycle's value high, above the axis for a positive value:
// physical (QBColor 12) from x + 850, emotional (QBColor 9) from x + 900, intellectual
// (QBColor 10) from x + 950, outlined in the fore colour. The fill style is left solid,
// the fill colour at the last bar's.
void Draw_Bior_Bars(Surface& dest, double x, double y, DayNumber n, DayNumber birth);
