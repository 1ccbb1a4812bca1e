// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

// ΔT = TD − UT: how far the dynamical time of the moon and season formulas runs ahead of
// universal time, which follows the Earth's slowing rotation.

// ΔT in seconds for a decimal year (2017.5 for the middle of 2017), from the polynomial
// expressions of Espenak and Meeus. Measured values up to 2005, an extrapolation after.
double DeltaT(double decimalYear);

// The universal time of an instant given in dynamical time.
JulianDay UniversalTimeOf(JulianDay dynamicalTime);
