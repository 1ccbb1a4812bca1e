// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "stats/day_list.h"
#include "stats/statistics.h"

#include <string>

// The rows of the statistics and of the day list as a screen reader says them.

// A category's label, its value and its " +" mark in words: "Ponts : 6, plus fréquent
// que d'habitude". The moon-phase rows, labelled "NL" to "DQ" beside their glyph, are said
// with the phase's name. Without a value (a refused span) only the label is said.
// category 0..StatColumns - 1.
std::string SpokenStatRow(const StatResult& result, int category);

// A listed day: its number in the list, the day in full (SpokenDay) and the list's week
// number: "n° 1, lundi 1er janvier 2001, Jour de l'an, Marie, jour de repos, semaine 1".
std::string SpokenDayListRow(const DayListRow& row, const CalendarContext& context);
