// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The year view: drawing a three-column page on the window's image (aim: under 20 ms) and
// start-up to the first drawn page (aim: under 300 ms), on the offscreen platform.

#include "ui/temp_folder.h"
#include "engine/clock.h"
#include "views/year/year_window.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawYear(benchmark::State& state)
{
    YearWindow window;
    window.startUp(CivilDate{15, 1, 2001});
    for (auto _ : state) {
        window.Draw_Year(window.PageIndex());
        benchmark::DoNotOptimize(window.surface().image().constBits());
    }
    DeleteTempFiles();
}
BENCHMARK(BM_DrawYear)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstPage(benchmark::State& state)
{
    for (auto _ : state) {
        YearWindow window;
        window.startUp(std::nullopt);
        benchmark::DoNotOptimize(window.surface().image().constBits());
        state.PauseTiming();
        DeleteTempFiles();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
