// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_label.h"
#include "engine/day_numbers.h"

#include <array>
#include <string>
#include <string_view>

// Three biorhythm cycles counted from a birth date (the reference date): the value of
// cycle i on day n is sin(BiorRates[i] * (n - birth)), from -1 to 1, 0 on the birth day.
// The rates are the program's decimal constants, near 2 pi / 33, 28 and 23 days.

inline constexpr int BiorCycles = 3;
enum BiorCycle : int { BiorIntellectual = 0, BiorEmotional = 1, BiorPhysical = 2 };

// clang-format off
inline constexpr std::array<double, BiorCycles> BiorRates = {0.1904, 0.2244, 0.27318};  // radians per day
inline constexpr std::array<std::string_view, BiorCycles> BiorNames = {
    "Cycle intellectuel", "Cycle émotif", "Cycle physique"};
// The day sheet's curves.
inline constexpr std::array<Rgb, BiorCycles> BiorColors = {
    RgbOf(70, 210, 70), RgbOf(0, 0, 255), RgbOf(255, 0, 0)};
// clang-format on

// The value of a cycle at a day position, which may fall between two days.
double BiorValue(int cycle, double day, DayNumber birth);

// A value in percent to the nearest whole number, halves to the even neighbour.
int BiorPercent(double value);

// The mean of the three cycles on day n, in percent as BiorPercent rounds it.
int BiorMeanPercent(DayNumber n, DayNumber birth);

// The day sheet's curve box: 1000 units across, 746 2/3 down, y downwards. Each curve
// has 34 points for the days shown - 16 .. shown + 17 at x = 20 + 28 k (k = 1..34); its
// height is BiorAxis - BiorAmplitude * value, so that a positive value lies above the axis.
inline constexpr double BiorAxis = 370;
inline constexpr double BiorAmplitude = 320;
inline constexpr int BiorPoints = 34;
inline constexpr int BiorShownPoint = 17;
double BiorCurveX(int k);

// The read-out of the curve box under the pointer at (x, y), in the box's units: the name
// of the cycle whose curve passes nearest to the pointer's height at the pointer's day
// position (the earliest cycle on a tie); in the band 450 < x < 550 around the shown
// day's marks, followed by that cycle's value on the shown day in percent and the mean of
// the three: "Cycle physique 37 (moy.12)".
std::string BiorReadout(DayNumber shown, DayNumber birth, double x, double y);
