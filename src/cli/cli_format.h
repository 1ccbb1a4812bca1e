// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/moon.h"  // PhaseName

#include <string>
#include <string_view>

// How calendrier-cli writes dates and moon phases, in French, the names as the calendar's
// own tables spell them.

// "2001-04-15".
std::string IsoDate(DayNumber n);

// "Dimanche 15 Avril 2001"; without the year: "Dimanche 15 Avril".
std::string LongDate(DayNumber n, bool withYear = true);

// text followed by blanks up to width characters (UTF-8 characters, not bytes); text
// longer than that is returned followed by one blank.
std::string PadRight(std::string_view text, std::size_t width);

// A day of a list under its heading, as annee and mois write them: two blanks, the date
// without its year in a column of 24 characters, then what the day is:
// "  Vendredi 25 Décembre    NOËL".
std::string ListedDayLine(DayNumber n, std::string_view what);
// A further line of the same day: what under the first line's, the date column blank.
std::string ListedFurtherLine(std::string_view what);
