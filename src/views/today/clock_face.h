// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/clock.h"

class Surface;

// Draws the today strip's analogue clock for the time `now` on a surface set to the
// clock's own scale (clock_geometry.h): twelve "•" dial marks lit by the hour, a centre
// mark, the hour hand 3 pixels wide, the minute hand 2 wide and, when `secondsHand`, the
// seconds hand 1 wide, all in dark blue. The surface is cleared first; its font name and
// weight are kept, its size becomes 16 points.
void DrawClock(Surface& montre, const LocalDateTime& now, bool secondsHand);
