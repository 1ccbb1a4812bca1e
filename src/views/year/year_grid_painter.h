// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "year/year_grid_layout.h"

class Surface;

// Draws a laid-out year grid on the window or on paper (thicker black lines there, the
// restful days in bold). `window` is the window's surface, whose font measures the labels:
// a label too long for its column is printed in Arial Narrow, on paper as on screen.

// A column's week numbers and frame, as the display options ask.
void PaintYearColumn(Surface& target, const YearGridLayout& layout, const YearGridColumn& column);

// The days: moon glyph, week-day, number and label, and the line under each Sunday.
void PaintYearDays(Surface& target, Surface& window, const YearGridLayout& layout);

// The outer frame of a page of `pageColumns` month columns, lines drw wide and ep further
// out than the grid: on the window 1 wide, on paper 10 wide and the printed frame margin
// out. Nothing is drawn for a page without columns.
void PaintPageFrame(Surface& dest, const YearGridMetrics& g, int pageColumns, int rowOffset, int drw, double ep);
