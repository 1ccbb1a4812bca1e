// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window counting and drawing a 40001-day period (aim: under 30 ms), and
// the day list filled with 5000 rows (aim: under 50 ms), on the offscreen platform.

#include "engine/tables.h"
#include "views/stats/day_list_window.h"
#include "views/stats/statistics_window.h"
#include "views/stats/stat_windows.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DisplayStatOf40001Days(benchmark::State& state)
{
    const DayNumber first = DayNumberOf(1, 1, 1900);
    StatisticsWindows windows;
    for (auto _ : state) {
        windows.statistics().ShowStatistics(StatDaysRequest{first, first + StatSpanMaxGap});
        benchmark::DoNotOptimize(windows.statistics().surface().image().constBits());
    }
}
BENCHMARK(BM_DisplayStatOf40001Days)->Unit(benchmark::kMillisecond);

void BM_DayListOf5000Rows(benchmark::State& state)
{
    // Every day of 2001..2014: the list stops at its 5000 rows without a message.
    const DayNumber first = DayNumberOf(1, 1, 2001);
    const DayNumber last = first + StatListLimit - 1;
    StatisticsWindows windows;
    for (auto _ : state)
        windows.dayList().Display_Detail_Stat(StatDaysRequest{first, last}, SC_Days);
}
BENCHMARK(BM_DayListOf5000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
