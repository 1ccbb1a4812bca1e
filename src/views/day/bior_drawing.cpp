#include "views/day/bior_drawing.h"

#include "ui/shared_state.h"
#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "views/day/biorhythm.h"

void DrawBiorCurves(Surface& bior, DayNumber shown, DayNumber birth)
{
    bior.line(30, BiorAxis, 990, BiorAxis);
    bior.setFillStyle(Surface::FillStyle::Solid);
    for (int i = 0; i < BiorCycles; ++i) {
        const QColor color = ColorOf(BiorColors[i]);
        bior.setFillColor(color);
        const auto height = [&](int k) {
            return BiorAxis - BiorAmplitude * BiorValue(i, shown + k - BiorShownPoint, birth);
        };
        for (int k = 2; k <= BiorPoints; ++k)
            bior.line(BiorCurveX(k - 1), height(k - 1), BiorCurveX(k), height(k), color);
        bior.circle(BiorCurveX(BiorShownPoint), height(BiorShownPoint), 30, color);
    }
}

void Draw_Bior_Bars(Surface& Dest, double x, double y, DayNumber n)
{
    const DayNumber birth = Shared().RefDay;
    const QColor fc = Dest.foreColor();
    Dest.setFillStyle(Surface::FillStyle::Solid);
    const double axis = y + 390;
    Dest.line(x + 810, axis, x + 1040, axis, fc);

    // clang-format off
    const struct { BiorCycle cycle; double left; int fill; } bars[] = {
        {BiorPhysical, 850, 12},
        {BiorEmotional, 900, 9},
        {BiorIntellectual, 950, 10},
    };
    // clang-format on
    for (const auto& bar : bars) {
        Dest.setFillColor(QBColor(bar.fill));
        Dest.box(x + bar.left, axis, x + bar.left + 45,
                 axis - 350 * BiorValue(bar.cycle, n, birth), fc);
    }
}
