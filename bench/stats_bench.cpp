// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "stats/statistics.h"

#include <benchmark/benchmark.h>

// Counting the longest span the statistics accept: 40001 days, about 110 years, each
// computed once. Every iteration starts from another year than the first, so every year
// of the span is computed again.
static void BM_GetStatCount40001Days(benchmark::State& state)
{
    QuietStatEffects effects;
    const DayNumber first = DayNumberOf(1, 1, 1950);
    for (auto _ : state) {
        const StatResult result = CountDays(StatDaysRequest{first, first + StatSpanMaxGap}, CalendarContext{}, effects);
        benchmark::DoNotOptimize(result.counts.data());
    }
}
BENCHMARK(BM_GetStatCount40001Days)->Unit(benchmark::kMillisecond);
