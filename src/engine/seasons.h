// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <array>

// Equinoxes and solstices after Jean Meeus, Astronomical Algorithms, chapter 27: the mean
// instants of table 27.B (years +1000..+3000, used here for 1582..5001) corrected by the
// 24 periodic terms of table 27.C. Results are moved one hour earlier.

// SeasonTerms[1..72]: the 24 terms as consecutive (A, B, C) triples; index 0 unused.
extern const std::array<double, 73> SeasonTerms;

double CosDeg(double degrees);

// Replaces a mean instant by the corrected instant less one hour.
void SeasonCorrect(JulianDay& j0);

// Y = (year - 2000) / 1000. The Julian days of the March equinox, June solstice,
// September equinox and December solstice, corrected and moved one hour earlier.
std::array<JulianDay, 4> SeasonStarts(double y);
