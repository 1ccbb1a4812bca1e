// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The statistics tests run on the built-in tables of the mainland with today in 1990, so
// that no day of the years they look at carries the "today" flag.
inline constexpr CalendarContext StatsCalendar{Region::Metropole, {15, 6, 1990}};

class StatsTest : public ::testing::Test {
protected:

    // The days of a category as the list shows them.
    static std::vector<DayListTexts> ListOf(int category, DayNumber first, DayNumber last)
    {
        QuietStatEffects effects;
        std::vector<DayListTexts> texts;
        for (const DayListRow& row : ListDays(StatCategory(category), StatDaysRequest{first, last}, StatsCalendar, effects).rows)
            texts.push_back(TextsOf(row));
        return texts;
    }
};

// A date as AAAA-MM-JJ, for the traces of table-driven tests.
inline std::string DateText(int day, int month, int year)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}
