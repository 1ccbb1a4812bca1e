// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/seasons.h"

#include <gtest/gtest.h>

namespace {

constexpr double OneHour = 1.0 / 24;

CivilDate dateOf(JulianDay j)
{
    return DateOfDayNumber(FloorToInt(j - DayNumberToJulian));
}

TEST(Seasons, PublishedInstants)
{
    // Meeus, Astronomical Algorithms, example 27.a: the June solstice of 1962 at JDE
    // 2437837.39245 (mean instant 2437837.38589); ours is one hour earlier.
    EXPECT_NEAR(SeasonStarts(-0.038)[1], 2437837.39245 - OneHour, 0.00002);
    JulianDay mean = 2437837.38589;
    SeasonCorrect(mean);
    EXPECT_NEAR(mean, 2437837.39245 - OneHour, 0.00002);

    // The March equinox of 2000, published at 07h36 dynamical time.
    EXPECT_NEAR(SeasonStarts(0)[0], 2451623.7753, 0.00005);
    // The June solstice of 2008 falls at 23h00 on 20 June once the hour is taken off.
    const JulianDay june2008 = SeasonStarts(0.008)[1];
    EXPECT_NEAR(june2008, 2454638.4587, 0.00005);
    EXPECT_EQ(dateOf(june2008), (CivilDate{20, 6, 2008}));
    EXPECT_EQ(dateOf(june2008 + OneHour), (CivilDate{21, 6, 2008}));
}

TEST(Seasons, Dates2001)
{
    const std::array<JulianDay, 4> starts = SeasonStarts(0.001);
    const CivilDate expected[] = {{20, 3, 2001}, {21, 6, 2001}, {22, 9, 2001}, {21, 12, 2001}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dateOf(starts[i]), expected[i]);
    }
}

TEST(Seasons, CosDeg)
{
    EXPECT_NEAR(CosDeg(0), 1, 1e-12);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-12);
    EXPECT_NEAR(CosDeg(180), -1, 1e-12);
    EXPECT_NEAR(CosDeg(-120), -0.5, 1e-12);
}

} // namespace
