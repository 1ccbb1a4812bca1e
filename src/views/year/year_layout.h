#pragma once

// How the year view fits its window: all lengths in twips, the metrics passed in are the
// GridMetrics entries named.

// The grid rows that a window of this outer height cannot show: 37 - k, with
// k = height / rowHeight - 6 rounded to the nearest integer, halves to even; at least 0.
int RowOffsetMaxFor(double outerHeight, int rowHeight);

// The month columns that a window of this outer width holds: at least 1.
int MonthsPerPageFor(double outerWidth, int left, int columnWidth);

// The outer width that holds n columns exactly (6124 twips for three).
int SnappedWidthFor(int n, int left, int columnWidth, int gap);

// The index of the last page of a year of n columns: Int(11 / n).
int LastPageFor(int n);
