// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"

#include <string>

// What the day sheet shows, in one sentence for a screen reader: the day in full
// (SpokenDay), its week and its rank in the year, and the difference from the reference
// date in the units of the difference box's form (deltaMode, DeltaModes): "lundi 16 avril
// 2001, Lundi de Pâques, ..., semaine 16, 106e jour de l'année, 259 jours restants, 1 jour
// après la date de référence". shown and reference lie in 1583..5000.
std::string SheetSummary(DayNumber shown, DayNumber reference, int deltaMode,
                         const CalendarContext& context);
