// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/place.h"

// How a place's clocks read an instant: the offset from universal time that the system's
// time-zone database gives, summer time included, from the zone's first legal time on.
// Before it (Paris before 15 March 1891) the database only knows the mean time of the
// zone's main town, so the place's own local mean time stands in: its longitude in hours.
// After 2037 a year follows the rules of the last listed year of the same calendar.

struct CivilOffset {
    int seconds = 0;         // local time minus universal time
    bool legalTime = false;  // false: the place's local mean time
};

// The offset at the instant unixSeconds (seconds since 1970-01-01 0h UT). A zone that the
// database lacks gives local mean time too.
CivilOffset CivilOffsetAt(const Place& place, long long unixSeconds);
