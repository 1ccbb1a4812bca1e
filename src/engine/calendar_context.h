// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/place.h"
#include "engine/region.h"

// What a year's tables depend on besides the year: the region whose holidays they show and
// the day marked as today; and the place whose sunrise and sunset the days give. A value
// handed to whoever asks for a year: the desktop program keeps one for its windows, the
// terminal tool builds one from --region, --lieu and --aujourdhui.
struct CalendarContext {
    Region region = Region::Metropole;
    CivilDate today;  // a date outside every year (the default) marks no day
    Place place = ParisPlace;  // DefaultPlaceOf(region) unless one is chosen

    friend bool operator==(const CalendarContext&, const CalendarContext&) = default;
};
