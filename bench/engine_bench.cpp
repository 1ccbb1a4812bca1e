// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's speed: one year (aim under 150 µs), every year of the working range in one
// run (aim under 0.5 s), a year asked for again, the moon of each day of a year, the
// description of one day, and a year of sunrises and sunsets at one place (aim under 1 ms).

#include "engine/clock.h"
#include "engine/day_info.h"
#include "engine/moon.h"
#include "engine/sun.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <benchmark/benchmark.h>

namespace {

// The same year each time: its moon phases are kept after the first (EveryYear below
// computes them).
void BM_ComputeYear(benchmark::State& state)
{
    for (auto _ : state) {
        const YearTables year = ComputeYear(2001, CalendarContext{});
        benchmark::DoNotOptimize(year.EasterDay);
    }
}
BENCHMARK(BM_ComputeYear)->Unit(benchmark::kMicrosecond);

// The almanac of a year at Paris, as soleil writes it: the time zone is found once, before.
void BM_SunYear(benchmark::State& state)
{
    const DayNumber first = DayNumberOf(1, 1, 2026);
    benchmark::DoNotOptimize(SunOf(first, ParisPlace).rise);
    for (auto _ : state) {
        for (DayNumber n = first; n < first + 365; ++n)
            benchmark::DoNotOptimize(SunOf(n, ParisPlace).rise);
    }
}
BENCHMARK(BM_SunYear)->Unit(benchmark::kMicrosecond);

void BM_EveryYear1583To5000(benchmark::State& state)
{
    for (auto _ : state) {
        // As the statistics walk the years: through the cache, which is too small to hold
        // them, so that every year is computed.
        for (int year = 1583; year <= 5000; ++year)
            benchmark::DoNotOptimize(TablesFor(year, CalendarContext{})->EasterDay);
    }
}
BENCHMARK(BM_EveryYear1583To5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A year already in the cache, as the windows ask for the year they show at each paint:
// the look-up of the year and its context.
void BM_TablesForKeptYear(benchmark::State& state)
{
    const CalendarContext context{Region::Metropole, {15, 4, 2001}};
    TablesFor(2001, context);
    for (auto _ : state)
        benchmark::DoNotOptimize(TablesFor(2001, context)->EasterDay);
}
BENCHMARK(BM_TablesForKeptYear);

// The present instant, from the system clock.
void BM_SystemClock(benchmark::State& state)
{
    const SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(clock.now().day);
}
BENCHMARK(BM_SystemClock);

// One year asked for again: its phases are kept after the first time, so this is each
// day's look-up. The two that follow take a new year each time, as a year's computation
// does, day by day and lunation by lunation.
void BM_MoonPhaseOfEachDayOfAYear(benchmark::State& state)
{
    const DayNumber first = DayNumberOf(1, 1, 2001);
    for (auto _ : state) {
        for (DayNumber n = first; n < first + 365; ++n)
            benchmark::DoNotOptimize(MoonPhaseOf(n + DayNumberToJulian));
    }
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_MoonPhaseOfEachDayOfAYear)->Unit(benchmark::kMicrosecond);

// The next year of 1583..5000 each time, so that no phase of it was kept.
int nextYear(int& year)
{
    year = year == 5000 ? 1583 : year + 1;
    return year;
}

void BM_MoonPhaseOfEachDayOfNewYears(benchmark::State& state)
{
    int year = 1582;
    for (auto _ : state) {
        const DayNumber first = DayNumberOf(1, 1, nextYear(year));
        for (DayNumber n = first; n < first + 365; ++n)
            benchmark::DoNotOptimize(MoonPhaseOf(n + DayNumberToJulian));
    }
}
BENCHMARK(BM_MoonPhaseOfEachDayOfNewYears)->Unit(benchmark::kMicrosecond);

void BM_PrincipalPhasesOfNewYears(benchmark::State& state)
{
    int year = 1582;
    for (auto _ : state)
        benchmark::DoNotOptimize(PrincipalPhasesOf(DayNumberOf(1, 1, nextYear(year)) + DayNumberToJulian, 365));
}
BENCHMARK(BM_PrincipalPhasesOfNewYears)->Unit(benchmark::kMicrosecond);

void BM_FillDayInfo(benchmark::State& state)
{
    const DayNumber first = DayNumberOf(1, 1, 2001);
    DayInfo info;
    DayNumber n = first;
    for (auto _ : state) {
        FillDayInfo(n, CalendarContext{}, info);
        benchmark::DoNotOptimize(info.WeekNumber);
        n = n == first + 364 ? first : n + 1;
    }
}
BENCHMARK(BM_FillDayInfo);

} // namespace
