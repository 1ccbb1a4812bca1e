// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/julian_calendar.h"
#include "engine/republican_calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(RepublicanCalendarTest, DatesAndTheirTexts)
{
    const struct {
        int day, month, year;
        const char* text;
    } cases[] = {
        {22, 9, 1792, "Primidi 1er vendémiaire an I, Raisin"},
        {14, 7, 1794, "Sextidi 26 messidor an II, Sauge"},
        {27, 7, 1794, "Nonidi 9 thermidor an II, Mûre"},
        {17, 9, 1793, "Jour de la Vertu an I, 1er jour complémentaire"},
        {21, 9, 1793, "Jour des Récompenses an I, 5e jour complémentaire"},
        {22, 9, 1795, "Jour de la Révolution an III, 6e jour complémentaire"},
        {23, 9, 1795, "Primidi 1er vendémiaire an IV, Raisin"},
        {9, 11, 1799, "Octidi 18 brumaire an VIII, Dentelaire"},
        {2, 12, 1804, "Primidi 11 frimaire an XIII, Cire"},
        {31, 12, 1805, "Décadi 10 nivôse an XIV, Fléau"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<RepublicanDate> date = RepublicanDateOf(DayNumberOf(c.day, c.month, c.year));
        ASSERT_TRUE(date);
        EXPECT_EQ(RepublicanText(*date), c.text);
    }
}

TEST(RepublicanCalendarTest, NoDateOutsideTheYearsItWasUsed)
{
    EXPECT_FALSE(RepublicanDateOf(DayNumberOf(21, 9, 1792)));
    EXPECT_FALSE(RepublicanDateOf(DayNumberOf(1, 1, 1806)));
    EXPECT_FALSE(RepublicanDateOf(FirstDayNumber));
    EXPECT_FALSE(RepublicanDateOf(LastDayNumber));
}

TEST(JulianCalendarTest, DatesAndDayNumbers)
{
    const struct {
        int day, month, year;
        const char* julian;
        long long dayNumber;
    } cases[] = {
        {15, 4, 2001, "2 avril 2001", 2452015},
        {1, 1, 2000, "19 décembre 1999", 2451545},
        {1, 1, 1583, "22 décembre 1582", 2299239},
        {11, 3, 1700, "29 février 1700", 2342042},
        {12, 3, 1700, "1er mars 1700", 2342043},
        {14, 2, 1918, "1er février 1918", 2421639},
        {31, 12, 5000, "25 novembre 5000", 3547637},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.julian);
        const DayNumber n = DayNumberOf(c.day, c.month, c.year);
        EXPECT_EQ(JulianCalendarText(n), c.julian);
        EXPECT_EQ(JulianDayNumberOf(n), c.dayNumber);
    }
}

} // namespace
