// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

// Selects day dd everywhere: shows it on the day sheet and makes it the selected day, which
// the year and month views highlight. Choosing the selected day again unselects it (the
// sheet keeps showing it). Days outside 1583..5000 are ignored.
void Change_Day(DayNumber dd);

// Shows day dd on the day sheet and selects it, whether or not it was selected already.
// Days outside 1583..5000 are ignored.
void ShowAndSelectDay(DayNumber dd);
