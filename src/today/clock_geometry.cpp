// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today/clock_geometry.h"

#include <cmath>

namespace {

constexpr double Pi = 3.1416;
constexpr double HourAngle = 0.5236;  // one twelfth of the dial
constexpr double DialRadius = 400;

ClockPoint handEnd(double theta, double lengthX, double lengthY)
{
    return {HandsCentre.x + lengthX * std::cos(theta), HandsCentre.y + lengthY * std::sin(theta)};
}

}  // namespace

std::array<DialMark, 12> DialMarks(int hour)
{
    // phi is a whole number of hours, so the marks keep their places; a / 2 runs through
    // half a turn of the sine per twelve hours, which makes the light rise from 0 at
    // midnight to 255 at noon.
    const double phi = (hour + 1) * Pi / 6;
    std::array<DialMark, 12> marks;
    for (int i = 0; i < 12; ++i) {
        const double a = HourAngle * i + phi;
        marks[std::size_t(i)].at = {CentreMarkAt.x - DialRadius * std::sin(a),
                                    CentreMarkAt.y + DialRadius * std::cos(a)};
        marks[std::size_t(i)].light = int(std::lround(255 * (1 - std::sin(a / 2)) / 2));
    }
    return marks;
}

HandEnds HandEndsAt(int hour, int minute, int second)
{
    // Three o'clock is angle 0, hence the "- 3".
    return {
        handEnd((hour + minute / 60.0 - 3) * HourAngle, 240, 240),
        handEnd((minute / 5.0 - 3) * HourAngle, 336, 320),
        handEnd((second / 5.0 - 3) * HourAngle, 340, 320),
    };
}
