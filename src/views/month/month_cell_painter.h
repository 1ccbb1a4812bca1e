// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "month/month_cells_layout.h"

#include <optional>

class Surface;

// The month view's text size, in points, to which a cell's other sizes return.
inline constexpr double MonthWindowFontSize = 8.25;

// Draws a laid-out day cell of the month view on the window or on paper: its ground and
// frame, number, moon, biorhythm bars counted from `biorhythmsBirth` when given, name and
// day of the year. `window` is
// the window's surface, whose font measures the name: a name that would cross the frame
// is set in Arial Narrow, on paper as on screen. The icon, a widget on screen, is left to
// the window.
void PaintMonthCell(Surface& dest, Surface& window, const MonthCell& cell, const MonthGridGeometry& grid,
                    std::optional<DayNumber> biorhythmsBirth);
