// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Surface;

// The logo printed beside the year and the month: 18 points across and 356 points high,
// "CALENDRIER PERPÉTUEL" set vertically. (x0, y0) is its bottom-left point, xstep and
// ystep the distances between points in the surface's units; the y coordinate comes
// first. Each point is one Surface::point in the surface's fore colour and line width.
// With xstep 6 and ystep 4 twips the logo spans 102 twips across and 1420 upwards.
void Draw_Logo(Surface& surface, double y0, double x0, double ystep, double xstep);

// The logo's points: 18 across, 356 up.
inline constexpr int LogoPointsAcross = 18;
inline constexpr int LogoPointsUp = 356;
// The distance from the logo's leftmost points to its rightmost, xstep apart.
inline constexpr double LogoWidth(double xstep)
{
    return (LogoPointsAcross - 1) * xstep;
}
