// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/biorhythm.h"

#include <cmath>

double BiorValue(int cycle, double day, DayNumber birth)
{
    // day - birth may be fractional for positions between two days; cycle must be 0, 1 or 2 to
    // index BiorRates.
    return std::sin(BiorRates[cycle] * (day - birth));
}

int BiorPercent(double value)
{
    // 0.125 gives 12.5, which rounds to 12; 0.135 gives 13.5, which rounds to 14.
    return static_cast<int>(std::nearbyint(100 * value));  // default rounding: halves to even
}

int BiorMeanPercent(DayNumber n, DayNumber birth)
{
    double sum = 0;
    for (int i = 0; i < BiorCycles; ++i)
        sum += BiorValue(i, n, birth);
    // The three values are averaged first and rounded once, not rounded one by one.
    return BiorPercent(sum / 3);
}

double BiorCurveX(int k)
{
    // k = 1 gives x = 48, k = 17 (the shown day) gives x = 496 and k = 34 gives x = 972.
    return 20 + 28.0 * k;
}

std::string BiorReadout(DayNumber shown, DayNumber birth, double x, double y)
{
    // The day position under the pointer: the inverse of BiorCurveX, counted from shown.
    const double day = shown + (x - 20) / 28 - BiorShownPoint;
    int nearest = 0;
    double nearestDistance = 0;
    for (int i = 0; i < BiorCycles; ++i) {
        const double height = BiorAxis - BiorAmplitude * BiorValue(i, day, birth);
        const double distance = std::fabs(height - y);
        // Only a strictly smaller distance replaces the choice, so on a tie the earlier cycle
        // stays.
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }

    std::string text(BiorNames[nearest]);
    // The band spans about 1.6 days before the shown day's point at x = 496 and 1.9 days after it.
    if (x > 450 && x < 550) {
        // The percentages are those of the shown day, not of the day under the pointer.
        text += " " + std::to_string(BiorPercent(BiorValue(nearest, shown, birth))) + " (moy."
                + std::to_string(BiorMeanPercent(shown, birth)) + ")";
    }
    return text;
}
