// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/day/bior_drawing.h"

#include "day/biorhythm.h"
#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "ui/shared_state.h"

// Draws biorhythm pictures counted from a birth day. DrawBiorCurves traces each cycle as joined
// line segments about a shared axis and rings the shown day. Draw_Bior_Bars gives each cycle one
// filled bar in a month cell, its height scaled from BiorValue.
void DrawBiorCurves(Surface& bior, DayNumber shown, DayNumber birth)
{
    bior.line(30, BiorAxis, 990, BiorAxis);
    bior.setFillStyle(Surface::FillStyle::Solid);
    for (int i = 0; i < BiorCycles; ++i) {
        const QColor color = ColorOf(BiorColors[i]);
        bior.setFillColor(color);
        const auto height = [&](int k) {
            // Point k stands for day shown + k − BiorShownPoint, so point BiorShownPoint is the
            // shown day; subtracting from the axis puts positive values above it.
            return BiorAxis - BiorAmplitude * BiorValue(i, shown + k - BiorShownPoint, birth);
        };
        // Starting at 2 joins each point to the one before it, giving BiorPoints − 1 segments.
        for (int k = 2; k <= BiorPoints; ++k)
            bior.line(BiorCurveX(k - 1), height(k - 1), BiorCurveX(k), height(k), color);
        bior.circle(BiorCurveX(BiorShownPoint), height(BiorShownPoint), 30, color);
    }
}

void Draw_Bior_Bars(Surface& dest, double x, double y, DayNumber n, DayNumber birth)
{
    const QColor fc = dest.foreColor();
    dest.setFillStyle(Surface::FillStyle::Solid);
    const double axis = y + 390;
    dest.line(x + 810, axis, x + 1040, axis, fc);

    // clang-format off
    const struct { BiorCycle cycle; double left; Palette fill; } bars[] = {
        {BiorPhysical, 850, Palette::Red},
        {BiorEmotional, 900, Palette::Blue},
        {BiorIntellectual, 950, Palette::Green},
    };
    // clang-format on
    for (const auto& bar : bars) {
        dest.setFillColor(QBColor(bar.fill));
        // The bar runs from the axis to axis − 350 × value: a value of 1 ends 350 above it, while
        // a negative value hangs below.
        dest.box(x + bar.left, axis, x + bar.left + 45,
                 axis - 350 * BiorValue(bar.cycle, n, birth), fc);
    }
}
