// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the year view fits its window: all lengths in twips, the metrics passed in are the
// GridMetrics entries named.

// The grid rows that a window of this outer height cannot show: 37 - k, with
// k = height / rowHeight - 6 rounded to the nearest integer, halves to even; at least 0,
// and at most 35, so that scrolling always leaves the last of the 36 rows to see.
int RowOffsetMaxFor(double outerHeight, int rowHeight);

// The month columns that a window of this outer width holds: at least 1.
int MonthsPerPageFor(double outerWidth, int left, int columnWidth);

// The outer width that holds n columns exactly (6124 twips for three).
int SnappedWidthFor(int n, int left, int columnWidth, int gap);

// The index of the last page of a year of n columns: Int(11 / n).
int LastPageFor(int n);

// The anchor month (1..12) moved by `months` (negative: backwards), modulo 12, so that a
// page of more than 12 columns still leads to a month of the year.
int StepAnchorMonth(int anchor, int months);
