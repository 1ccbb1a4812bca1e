// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ics/calendar_events.h"

#include <ctime>
#include <span>
#include <string>
#include <string_view>

// Events as an iCalendar file (RFC 5545), written by libical: lines of at most 75 octets,
// folded, ending with CRLF, in UTF-8.

inline constexpr std::string_view IcsProductId = "-//Calendrier Perpétuel//calendrier-cli//FR";

// The VCALENDAR of the events, in their order. A whole-day event has DTSTART;VALUE=DATE
// and DTEND the next day; a timed one DTSTART in UTC and no end; both for every year the
// calendar computes. Every event is transparent (it does not make its day busy) and stamped with `stamp` (DTSTAMP, the time
// of the export). Empty when libical fails to write it or one of its times.
std::string IcsCalendarText(std::span<const CalendarEvent> events, std::time_t stamp);
