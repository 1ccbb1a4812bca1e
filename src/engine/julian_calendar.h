// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <string>

// The day in the Julian calendar, which Britain kept to 1752, Russia to 1918 and the
// Orthodox churches keep, and its Julian day number, the astronomers' count of days.

// The Julian day number of day n: that of the day's noon (2452015 for 15 April 2001).
long long JulianDayNumberOf(DayNumber n);

// The Julian calendar's date of day n, the year counted as in the Gregorian calendar.
CivilDate JulianCalendarDateOf(DayNumber n);

// "2 avril 2001", "1er mars 1700".
std::string JulianCalendarText(DayNumber n);

// "avril": the month's name in lower case, as it reads within a sentence.
std::string_view LowerMonthName(int month);
