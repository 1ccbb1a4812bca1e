// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/year.h"

// The ISO 8601 week number of day dayOfYear (1 = 1 January) of the year that `year`
// holds: 1..53, except that the first days of January that belong to the last week of
// the year before give 0. A 53rd week whose Thursday falls in the next year gives 1.
int WeekNumberOf(const YearTables& year, int dayOfYear);
