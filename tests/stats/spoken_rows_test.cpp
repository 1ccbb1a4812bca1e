// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tables.h"
#include "stats/spoken_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// A small fixture of counts: 100 days, 3 bridges (3 % stands out), 1 Friday the 13th
// (1 % stands out), 2 holidays (2 % does not).
StatResult Counted()
{
    StatResult result;
    result.accepted = true;
    result.counts[SC_Days] = 100;
    result.counts[SC_Holidays] = 2;
    result.counts[SC_Bridges] = 3;
    result.counts[SC_Friday13] = 1;
    result.counts[SC_LastQuarter] = 4;
    result.dominicalLetter = "G";
    return result;
}

TEST(SpokenStatRow, LabelValueAndMark)
{
    const StatResult counted = Counted();
    const StatResult refused;
    const struct {
        const char* rule;
        const StatResult& result;
        int category;
        const char* spoken;
    } cases[] = {
        {"label and value", counted, SC_Days, "Jours : 100"},
        {"below the usual share, no mark", counted, SC_Holidays, "Jours fériés (non w-e) : 2"},
        {"the mark in words", counted, SC_Bridges, "Ponts : 3, plus fréquent que d'habitude"},
        {"the mark in words", counted, SC_Friday13, "Vendredi 13 : 1, plus fréquent que d'habitude"},
        {"a moon row by its phase's name, not DQ", counted, SC_LastQuarter, "Dernier quartier : 4"},
        {"a computus row", counted, SC_DominicalLetter, "Lettre dominicale : G"},
        {"a refused span: the label alone", refused, SC_Bridges, "Ponts"},
        {"a refused span: the label alone", refused, SC_NewMoon, "Nouvelle lune"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SpokenStatRow(c.result, c.category), c.spoken);
    }
}

// A listed feast is named once, though the grid's saint cell repeats it in capitals; a
// saint of another name is still said.
TEST(SpokenDayListRow, NamesAFeastOnce)
{
    const struct {
        const char* rule;
        int day, month;
        const char* once;    // said exactly once, whatever its capitals
        const char* spoken;  // part of what is said
    } cases[] = {
        {"All Saints", 1, 11, "toussaint", "n° 1, jeudi 1er novembre 2001, Toussaint"},
        {"the Assumption", 15, 8, "assomption", "n° 1, mercredi 15 août 2001, Assomption"},
        {"a saint beside a feast", 14, 7, "fête nationale", ", Camille"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        DayListRow row;
        row.number = 1;
        row.day = c.day;
        row.month = c.month;
        row.year = 2001;
        const std::string spoken = SpokenDayListRow(row, CalendarContext{});
        std::string lower = spoken;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        const std::size_t first = lower.find(c.once);
        ASSERT_NE(first, std::string::npos) << spoken;
        EXPECT_EQ(lower.find(c.once, first + 1), std::string::npos) << spoken;
        EXPECT_NE(spoken.find(c.spoken), std::string::npos) << spoken;
    }
}

}  // namespace
