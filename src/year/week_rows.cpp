// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/week_rows.h"

#include "engine/day_numbers.h"

int FirstSundayOf(int w)
{
    return (7 - w) % 7 + 1;
}

int Week_Row(int d, int q, int off)
{
    // (d - 1) rows of the days before d, plus one separator row per Sunday before d.
    return (d - 1) + FloorToInt((d - q + 6) / 7.0) - off;
}

int Row_Day(int r, int q, int off)
{
    // A fixed point of e = 1 + off + r - (Sundays before day e - 1), reached in three
    // rounds for every month shape and every offset 0..37.
    int e = 0;
    for (int round = 0; round < 3; ++round)
        e = 1 + off + r - FloorToInt((e - q + 6) / 7.0);
    return Week_Row(e - 1, q, off) + 1 == r ? e : -1;
}
