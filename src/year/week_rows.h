// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rows of a month column of the year grid. Day d of a month stands on grid row
// d + (the Sundays before d), counted from 1; the row after each Sunday stays empty, so a
// month takes at most 36 rows. `off` rows are scrolled away at the top; q is the day of
// the month of the first Sunday, 1..7: q = (7 - w) mod 7 + 1 for the week-day code w of
// the 1st.

// The first Sunday of a month whose 1st has week-day code w (0 Sunday): 1..7.
int FirstSundayOf(int w);

// The visible row index of day d: 0 for the first drawn row (grid row off + 1); negative
// when the day is scrolled away.
int Week_Row(int d, int q, int off);

// For a visible row number r (1 = the first drawn row): the day on that row plus one, or
// -1 for a separator row. The caller still checks the day against the month's length.
int Row_Day(int r, int q, int off);
