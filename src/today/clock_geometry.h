// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The geometry of the today strip's analogue clock, in the clock box's own units (one
// unit is 0.9954545 twip, the box about 1105 units square), y downwards. Angles in
// radians: 0 points to three o'clock and they grow clockwise. The constants 3.1416 and
// 0.5236 (pi / 6, one hour of the dial) are the clock's own and kept as they are, so that
// the hands end where the figures below say.

struct ClockPoint {
    double x = 0;
    double y = 0;
};

// The hands turn about this point; the centre mark is printed at CentreMarkAt.
inline constexpr ClockPoint HandsCentre{550, 550};
inline constexpr ClockPoint CentreMarkAt{520, 380};

// One of the twelve dial marks: where its text's top-left corner goes, and its light
// c in 0..255 (the mark is printed in RGB(c, c, 0): black at midnight, yellow at noon).
struct DialMark {
    ClockPoint at;
    int light = 0;
};

// The twelve marks for hour h (0..23). They lie on a circle of radius 400 about
// CentreMarkAt and never move; their lights turn with the hour, each mark taking the
// light of the hour it stands for among the hours from h - 5 to h + 6.
std::array<DialMark, 12> DialMarks(int hour);

// Where the hands end for the time h:n:s (h 0..23, n and s 0..59): the hour hand is 240
// long, the minute hand 336 across and 320 down, the seconds hand 340 across and 320 down.
// 12:00 puts the hour hand's end at (550, 310), 3:00 at (790, 550); n = 15 puts the minute
// hand's end at (886, 550).
struct HandEnds {
    ClockPoint hour;
    ClockPoint minute;
    ClockPoint second;
};
HandEnds HandEndsAt(int hour, int minute, int second);
