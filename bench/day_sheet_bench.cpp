// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The day sheet showing 5000 days one after another, as when a difference is typed again
// and again: the time per day, and the resident memory the process gains over the run
// (aim: flat, a few hundred kB at most, whatever the number of days). Offscreen unless
// QT_QPA_PLATFORM says otherwise: the window icons cost memory on a real display (xcb).

#include "engine/tables.h"
#include "ui/window_hub.h"
#include "views/day/day_sheet.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// The resident set size of this process, in kB (Linux).
double ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

void BM_DaySheetShows5000Days(benchmark::State& state)
{
    const DayNumber first = DayNumberOf(1, 1, 2001);
    constexpr int Days = 5000;
    DaySheet sheet;
    sheet.illustrations().setMode(IllustrationNone);
    Windows().ReferenceDay = [first] { return first; };  // the year view's
    // A first round so that fonts, glyphs and the year tables are in place.
    for (int i = 0; i < 400; ++i) {
        sheet.showDay(first + i);
        QApplication::processEvents();
    }
    const double before = ResidentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < Days; ++i) {
            sheet.showDay(first + i);
            QApplication::processEvents();
        }
    }
    state.counters["rss_gain_kB"] = ResidentKilobytes() - before;
    state.SetItemsProcessed(state.iterations() * Days);
}
BENCHMARK(BM_DaySheetShows5000Days)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
