// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/delta_t.h"

#include <gtest/gtest.h>

// Values published with the expressions: the middle of three months of 2017 (70.03,
// 70.25 and 70.51 s) and the 93 s of 2050 that the expression for 2050–2150 starts from.
TEST(DeltaT, PublishedValues)
{
    const struct {
        double year;
        double seconds;
        double tolerance;
    } cases[] = {
        {2017 + 0.5 / 12, 70.03, 0.005},
        {2017 + 5.5 / 12, 70.25, 0.005},
        {2017 + 11.5 / 12, 70.51, 0.005},
        {2050, 93, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_NEAR(DeltaT(c.year), c.seconds, c.tolerance);
    }
}

// Each expression takes over from the one before at its first year; the published fits
// meet there within a fraction of a second, which a wrong coefficient would break.
TEST(DeltaT, ExpressionsMeetAtTheEndsOfTheirRanges)
{
    for (const double year : {1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
        SCOPED_TRACE(year);
        EXPECT_NEAR(DeltaT(year - 1e-9), DeltaT(year), 0.3);
    }
}

// The long-term parabola, −20 + 32 u² with u in centuries from 1820, beyond 2150 and up
// to the calendar's last year: about 74 minutes in 3000, nine hours in 5000.
TEST(DeltaT, FarFuture)
{
    EXPECT_NEAR(DeltaT(3000), 4435.68, 0.01);
    EXPECT_NEAR(DeltaT(5000), 32339.68, 0.01);
    EXPECT_NEAR(DeltaT(1583), 129.0, 0.05);
}

// The decimal year of an instant is the middle of its month.
TEST(DeltaT, UniversalTimeIsDeltaTEarlier)
{
    const struct {
        int year, month, day;
        double seconds;
    } cases[] = {{2017, 6, 1, 70.25}, {2017, 6, 30, 70.25}, {2017, 12, 31, 70.51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const JulianDay dynamical = JulianDayOf(c.year, c.month, c.day) + 0.75;
        EXPECT_NEAR((dynamical - UniversalTimeOf(dynamical)) * 86400, c.seconds, 0.01);
    }
}
