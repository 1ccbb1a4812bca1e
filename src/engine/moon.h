// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The true phases of the Moon after Jean Meeus, Astronomical Algorithms, 1st ed. (1991),
// chapter 47. Results are in dynamical time and used as universal time; local time is
// that plus one hour all year.

// Phase codes: 0 none, 1 new moon, 2 first quarter, 3 full moon, 4 last quarter.
// "Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier" for the phase
// codes 1..4; empty for any other code.
std::string_view PhaseName(int phaseCode);

struct MoonPhase {
    int code = 0;          // principal phase on the day of J (see MoonPhaseOf)
    int eighth = 0;        // 0..7, the eighth of the lunation nearest to J
    JulianDay instant = 0; // the nearest principal phase
};

// For an instant J (normally 0h of a day): the nearest principal phase, the eighth of the
// lunation, and a non-zero code when that phase falls between 23h UT of the day before
// and 23h UT of the day of J.
MoonPhase MoonPhaseOf(JulianDay j);

// The Julian day (dynamical time) of phase q (0 new, 1 first quarter, 2 full, 3 last
// quarter) of lunation k, k = 0 being the new moon of 6 January 2000.
JulianDay TruePhase(std::int32_t k, int q);

// Reduces the angle (degrees) to 0 <= x < 360 in place and returns it in radians.
double DegToRad(double& degrees);

// The phase instants are kept once computed, the last 64 of them (more than a year's), so
// that a year asked for day by day, or once more for its phase days, computes each phase
// once. How many were computed in full so far, for tests:
long long PhaseComputations();

// A principal phase that falls on one of a run of days.
struct PrincipalPhase {
    int day = 0;           // rank of its day in the run, 0 for the first day
    int code = 0;          // 1..4, as MoonPhase::code
    JulianDay instant = 0;
};

// The principal phases of `days` days from 0h of the day `first`, in order: the days on
// which MoonPhaseOf gives a non-zero code, found from the lunations themselves instead of
// day by day.
std::vector<PrincipalPhase> PrincipalPhasesOf(JulianDay first, int days);
