// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/place.h"

#include <optional>

// Sunrise and sunset of a day at a place: the instants when the sun's upper limb touches
// the horizon, standard refraction included, read on the place's clocks (engine/civil_time.h).

struct SunDay {
    // Seconds after the place's midnight starting the day; nothing when the sun does not
    // rise (or set) that day.
    std::optional<double> rise;
    std::optional<double> set;
    // Seconds of daylight: from rise to set, summer-time changes left out; a full day
    // when the sun stays up; nothing when one of the two is missing, or when near the
    // polar circles the day's set comes before its rise.
    std::optional<double> daylight;
    bool alwaysUp = false;    // polar day: neither rise nor set, the sun above the horizon
    bool alwaysDown = false;  // polar night
    bool legalTime = true;    // false: the times are the place's local mean time
};

// The day n (1583..5000 or so: the formulas hold for a few thousand years around 2000).
// Reads the time-zone database, never the clock.
SunDay SunOf(DayNumber n, const Place& place);
