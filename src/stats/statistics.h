// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "stats/day_list.h"
#include "stats/stat_effects.h"
#include "stats/stat_request.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Counts the days of a span by category, or lists the days of one category, walking the
// span year by year over the tables of each year.

// Categories: the columns of StatLabels. Days are counted in 0..12; 13..17 are values of
// the span's last year, and no day belongs to them.
enum StatCategory : int {
    SC_Days = 0, SC_WeekEnd = 1, SC_Holidays = 2, SC_RestDays = 3, SC_WorkingDays = 4,
    SC_Bridges = 5, SC_Friday13 = 6, SC_Easter = 7,
    SC_NewMoon = 8, SC_FirstQuarter = 9, SC_FullMoon = 10, SC_LastQuarter = 11,
    SC_MoonPhases = 12,
    SC_Epact = 13, SC_GoldenNumber = 14, SC_DominicalLetter = 15, SC_SolarCycle = 16,
    SC_RomanIndiction = 17,
};
inline constexpr int CountedCategories = 13;

// The longest span: its last day at most this many days after its first (40001 days).
inline constexpr int StatSpanMaxGap = 40000;
// The most rows a list may hold.
inline constexpr int StatListLimit = 5000;
inline constexpr std::string_view StatListLimitMessage = "Liste limitée à 5000 lignes.";

// Why CountDays and ListDays refuse the span dd1..dd2 (both included), in French, as a
// sentence without its capital: "la période compte 86705 jours ; les statistiques en
// acceptent au plus 40001."; empty when the span is accepted. The one rule for the windows and the
// terminal tool; whoAccepts names what refuses a span too long (the iCalendar export
// says "l'export iCalendar en accepte").
std::string StatSpanRefusal(DayNumber dd1, DayNumber dd2,
                            std::string_view whoAccepts = "les statistiques en acceptent");

// A statistics request's span of days, both included.
struct StatSpan {
    DayNumber first = 0;
    DayNumber last = 0;
};

// The days a request covers: its year's or month's, or its span unchanged. Years and
// months are expected in the working range; nothing is checked.
StatSpan SpanOf(const StatRequest& request);

// What CountDays or ListDays found. Nothing but `accepted` is meaningful for a refused span.
struct StatResult {
    bool accepted = false;
    // The week-day codes (0 Sunday .. 6 Saturday) of the span's first and last day; the
    // export places the listed days in weeks with them.
    int startWeekday = 0;
    int endWeekday = 0;
    // Counting mode: the days of each category 0..12.
    std::array<int, CountedCategories> counts{};
    // The computus of the span's last year.
    int epact = 0;
    int goldenNumber = 0;
    std::string dominicalLetter;
    int solarCycle = 0;
    int romanIndiction = 0;
    // List mode: the days of the category, at most StatListLimit.
    std::vector<DayListRow> rows;
};

// Counts the days of the request by category, with the computus of its last year, over
// the years of the context. A span that ends before it starts, whose last day is more
// than StatSpanMaxGap days after its first, or that leaves 1 January 1583 .. 31 December
// 5000, is refused.
StatResult CountDays(const StatRequest& request, const CalendarContext& context, StatEffects& effects);

// Lists the days of the request in one category, at most StatListLimit rows; beyond that
// it warns through `effects` with StatListLimitMessage and stops, keeping the rows listed.
// Refuses the spans that CountDays refuses.
StatResult ListDays(StatCategory category, const StatRequest& request, const CalendarContext& context,
                    StatEffects& effects);

// The values of the 18 categories as the statistics window and the terminal tool show
// them: the counts, then the computus; all empty for a refused span.
std::array<std::string, StatColumns> StatValueTexts(const StatResult& result);

// Whether a category is more frequent than usual over the span, which the window marks
// with " +": holidays above 2.37 % of the days, bridges above 1.1 %, Fridays the 13th
// above 0.55 %. No other category, and nothing in a refused span, stands out.
bool StandsOut(const StatResult& result, int category);
