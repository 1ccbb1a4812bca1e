// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/place.h"
#include "engine/sun.h"

#include <string>
#include <vector>

// The almanac's lines of a day, as the day's descriptions write them: the sun at a place,
// the Republican date, the Julian calendar's date and the Julian day number.

// "6 h 58": seconds after midnight, to the nearest minute.
std::string ClockText(double seconds);

// "13 h 45": a length of time, to the nearest minute.
std::string DurationText(double seconds);

// How the place's times are read: "heure légale", "heure légale de Paris" (a typed place),
// "temps moyen local" (before the place's legal time).
std::string ClockKindText(const Place& place, bool legalTime);

// "lever 6 h 58, coucher 20 h 43", "pas de lever, coucher 1 h 12", or a polar day's or
// night's words: "toujours levé, jour polaire".
std::string SunTimesText(const SunDay& sun);

// "Soleil : lever 6 h 58, coucher 20 h 43 (Paris, heure légale), 13 h 45 de jour", or a
// polar day's or night's words; a line longer than 80 characters is broken before the
// day's length, so the result holds one or two lines.
std::vector<std::string> SunLines(const SunDay& sun, const Place& place);

// The lines of the day n at place: the sun's, then "Calendrier républicain : ..." when the
// day has a Republican date, "Calendrier julien : 2 avril 2001" and "Jour julien : 2452015".
std::vector<std::string> AlmanacLines(DayNumber n, const Place& place);
