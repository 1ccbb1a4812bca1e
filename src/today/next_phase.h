// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <optional>
#include <string>

// The principal moon phase that the today strip announces on a day without one.

struct PhaseDay {
    int code = 0;       // 1 new moon, 2 first quarter, 3 full moon, 4 last quarter
    DayNumber day = 0;  // the day it falls on
};

// The first of the eleven days after t that holds a principal phase. Searched only for
// t before 20 December 5000 (LastDayNumber - 11), so that it never leaves the working
// range; nothing from then on.
std::optional<PhaseDay> NextPhaseAfter(DayNumber t);

// The strip's caption for it: the phase's short name, " le", a line break, then day and
// month as numbers: "PL le\n16/1". The built-in tables must be loaded.
std::string NextPhaseCaption(const PhaseDay& phase);
