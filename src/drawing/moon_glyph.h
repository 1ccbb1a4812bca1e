// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Surface;

// The symbol of a principal moon phase, the same in every view: a ringed grey dot for the
// new moon (code 1), a dark-yellow crescent lit on the right for the first quarter (2), a
// yellow disc for the full moon (3), a yellow crescent lit on the left for the last
// quarter (4). Any other code draws nothing.
//
// Centre (x + dx, y + dy), radius r, in the surface's units. The crescents are cut out
// with the surface's fill colour, which therefore should be its background; the cut
// reaches 2.15 r beside the centre. Outlines use the surface's line width. The fore
// colour, fill colour and fill style are as before on return; the position may move.
void Moon_Glyph(Surface& surface, double x, double y, double r, int code, double dx, double dy);
