// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"
#include "engine/place.h"

#include <string>
#include <vector>

struct YearTables;

// A day in words, as a screen reader says it and as a sighted user reads it on the
// calendar.

// The words of day flags DF_REST, DF_FEAST, DF_BRIDGE and DF_TODAY, in that order,
// separated by ", ": "jour de repos, pont". Empty for no flag.
std::string DayFlagWords(int flags);

// The almanac's lines of day n at place (AlmanacLines), each whole: a line that the
// terminal breaks is joined again, for a text that wraps on its own or a voice.
std::vector<std::string> AlmanacParagraphs(DayNumber n, const Place& place);

// The full date and what the day is: "dimanche 15 avril 2001, Pâques, Paterne, jour de
// repos, dernier quartier à 16 h 32, soleil : lever 7 h 00, ..., jour julien : 2452015".
// In order: the date ("1er" for the first of a month), the holidays, feasts and season
// starts of the day by their full names, the saint, the flag words, the moon phase with
// its local time, the almanac's paragraphs at place. n lies in the year of `year`.
std::string SpokenDay(const YearTables& year, DayNumber n, const Place& place);
// The same for any day of the working range, with the tables of its year and the place
// of the context.
std::string SpokenDay(DayNumber n, const CalendarContext& context);
