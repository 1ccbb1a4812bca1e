// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/moon_glyph.h"

#include "drawing/qbcolor.h"
#include "drawing/surface.h"

namespace {

using enum Palette;

// A crescent lit on the side of `side` (+1 right, -1 left): a lit disc, a disc of the
// background colour over its dark side, and a box of the background erasing what is left
// of both beyond the black arc.
void crescent(Surface& s, double cx, double cy, double r, int side, const QColor& lit,
              const QColor& background)
{
    s.setFillColor(lit);
    s.circle(cx - side * 0.1 * r, cy, r, QBColor(Black));
    s.setFillColor(background);
    s.circle(cx - side * 1.1 * r, cy, r, QBColor(Black));
    s.setForeColor(background);
    s.filledBox(cx - side * 0.7 * r, cy - 1.05 * r, cx - side * 2.15 * r, cy + 1.05 * r);
}

}  // namespace

void Moon_Glyph(Surface& surface, double x, double y, double r, int code, double dx, double dy)
{
    if (code < 1 || code > 4)
        return;
    const SurfaceStateGuard guard(surface);
    const QColor background = surface.fillColor();
    const double cx = x + dx;
    const double cy = y + dy;

    surface.setFillStyle(Surface::FillStyle::Solid);
    switch (code) {
    case 1:
        surface.setFillColor(QBColor(Grey));
        surface.circle(cx, cy, 0.5 * r, QBColor(Grey));
        surface.setFillStyle(Surface::FillStyle::Transparent);
        surface.circle(cx, cy, 0.9 * r, QBColor(Black));
        break;
    case 2:
        crescent(surface, cx, cy, r, +1, QBColor(DarkYellow), background);
        break;
    case 3:
        surface.setFillColor(QBColor(Yellow));
        surface.circle(cx, cy, 0.9 * r, QBColor(Black));
        break;
    case 4:
        crescent(surface, cx, cy, r, -1, QBColor(Yellow), background);
        break;
    }
}
