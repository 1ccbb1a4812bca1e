// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr double Minute = 1.0 / 1440;

JulianDay midnight(int day, int month, int year)
{
    return DayNumberOf(day, month, year) + DayNumberToJulian;
}

TEST(Moon, TruePhaseAgainstPublishedInstants)
{
    const struct {
        const char* what;
        std::int32_t k;
        int q;
        JulianDay expected;
        double tolerance;
    } cases[] = {
        // Meeus, Astronomical Algorithms, example 47.a: the new moon of February 1977.
        {"new moon 1977-02-18", -283, 0, 2443192.65118, 0.00005},
        {"new moon 2000-01-06", 0, 0, 2451550.2602, 0.00005},
        {"full moon 2000-01-21", 0, 2, 2451564.6955, 0.00005},
        // Published universal times of January 2000, plus 64 s of dynamical time.
        {"first quarter 2000-01-14 13:34", 0, 1, midnight(14, 1, 2000) + (13 * 60 + 35) * Minute, 2 * Minute},
        {"full moon 2000-01-21 04:40", 0, 2, midnight(21, 1, 2000) + (4 * 60 + 41) * Minute, 2 * Minute},
        {"last quarter 2000-01-28 07:57", 0, 3, midnight(28, 1, 2000) + (7 * 60 + 58) * Minute, 2 * Minute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TruePhase(c.k, c.q), c.expected, c.tolerance);
    }
}

TEST(Moon, PhaseOfDaysOfJanuary2000)
{
    const struct {
        int day, code, eighth;
        JulianDay instant;  // 0: not checked
    } cases[] = {
        {6, 1, 0, 2451550.2602},  // new moon at 18h14 dynamical time
        {7, 0, 0, 2451550.2602},  // the day after: no phase, same nearest phase
        {14, 2, 2, 0},
        {21, 3, 4, 2451564.6955},
        {28, 4, 6, 0},
        {29, 0, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const MoonPhase phase = MoonPhaseOf(midnight(c.day, 1, 2000));
        EXPECT_EQ(phase.code, c.code);
        EXPECT_EQ(phase.eighth, c.eighth);
        if (c.instant != 0) {
            EXPECT_NEAR(phase.instant, c.instant, 0.00005);
        }
    }
}

// The code goes to the day on which the phase falls between 23h the day before and 23h
// of the day in universal time (0h to 24h local time).
TEST(Moon, PhaseDayFollowsLocalTime)
{
    for (std::int32_t k = -400; k <= 400; k += 37) {
        for (int q = 0; q < 4; ++q) {
            const JulianDay instant = TruePhase(k, q);
            const DayNumber day = FloorToInt(instant + 1.0 / 24 - DayNumberToJulian);
            SCOPED_TRACE(testing::Message() << "k " << k << " q " << q);
            EXPECT_EQ(MoonPhaseOf(day + DayNumberToJulian).code, q + 1);
            EXPECT_EQ(MoonPhaseOf(day - 1 + DayNumberToJulian).code, 0);
            EXPECT_EQ(MoonPhaseOf(day + 1 + DayNumberToJulian).code, 0);
        }
    }
}

// A year asked for day by day, then once more for its phase days (as the year summary
// does), computes each of its phases once, with the same results as without keeping them.
TEST(Moon, KeptPhasesAreComputedOnce)
{
    const DayNumber first = DayNumberOf(1, 1, 3100);  // a year no other test asks for
    const long long before = PhaseComputations();
    std::vector<std::pair<DayNumber, JulianDay>> phaseDays;
    for (DayNumber n = first; n < first + 365; ++n) {
        const MoonPhase phase = MoonPhaseOf(n + DayNumberToJulian);
        if (phase.code != 0)
            phaseDays.emplace_back(n, phase.instant);
    }
    const long long dayByDay = PhaseComputations() - before;
    EXPECT_LE(dayByDay, 52);
    for (const auto& [n, instant] : phaseDays)
        EXPECT_EQ(MoonPhaseOf(n + DayNumberToJulian).instant, instant) << n;
    EXPECT_EQ(PhaseComputations() - before, dayByDay);
}

// The phases found lunation by lunation fall on the days MoonPhaseOf marks, with its
// codes and instants: runs of a year at both ends of the range and in its middle, a run
// that starts or ends on a phase day, a single day and none.
TEST(Moon, PrincipalPhasesOfMatchTheDayByDayPhases)
{
    const struct {
        DayNumber first;
        int days;
    } cases[] = {
        {DayNumberOf(1, 1, 1582), 365},  {DayNumberOf(1, 1, 2000), 366},
        {DayNumberOf(1, 1, 5001), 365},  {DayNumberOf(6, 1, 2000), 9},
        {DayNumberOf(29, 12, 1999), 9},  {DayNumberOf(21, 1, 2000), 1},
        {DayNumberOf(22, 1, 2000), 1},   {DayNumberOf(22, 1, 2000), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from day " << c.first << " for " << c.days << " days");
        std::vector<PrincipalPhase> dayByDay;
        for (int day = 0; day < c.days; ++day) {
            const MoonPhase phase = MoonPhaseOf(c.first + day + DayNumberToJulian);
            if (phase.code != 0)
                dayByDay.push_back({day, phase.code, phase.instant});
        }
        const std::vector<PrincipalPhase> found = PrincipalPhasesOf(c.first + DayNumberToJulian, c.days);
        ASSERT_EQ(found.size(), dayByDay.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].day, dayByDay[i].day);
            EXPECT_EQ(found[i].code, dayByDay[i].code);
            EXPECT_EQ(found[i].instant, dayByDay[i].instant);
        }
    }
}

TEST(Moon, DegToRadReducesItsArgument)
{
    const struct {
        double degrees, reduced;
    } cases[] = {{0, 0}, {90, 90}, {360, 0}, {725, 5}, {-30, 330}, {-720, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        double angle = c.degrees;
        const double radians = DegToRad(angle);
        EXPECT_NEAR(angle, c.reduced, 1e-9);
        EXPECT_NEAR(radians, c.reduced * 0.0174532925199433, 1e-12);
    }
}

} // namespace
