// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "ics/calendar_events.h"
#include "ics/ics_text.h"

#include <benchmark/benchmark.h>

// The export of a century, 2001..2100, with the default kinds (about 9,600 events), and
// its two halves: gathering the events (every year computed) and libical writing them.

namespace {

const DayNumber First = DayNumberOf(1, 1, 2001);
const DayNumber Last = DayNumberOf(31, 12, 2100);

std::vector<CalendarEvent> CenturyEvents()
{
    // A century is more years than TablesFor keeps: every year is computed again.
    return CalendarEvents(First, Last, DefaultEventKinds(), CalendarContext{});
}

}  // namespace

static void BM_IcsExportHundredYears(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string text = IcsCalendarText(CenturyEvents(), 0);
        benchmark::DoNotOptimize(text.data());
        state.counters["octets"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_IcsExportHundredYears)->Unit(benchmark::kMillisecond);

static void BM_IcsGatherHundredYears(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<CalendarEvent> events = CenturyEvents();
        benchmark::DoNotOptimize(events.data());
        state.counters["evenements"] = static_cast<double>(events.size());
    }
}
BENCHMARK(BM_IcsGatherHundredYears)->Unit(benchmark::kMillisecond);

static void BM_IcsWriteHundredYears(benchmark::State& state)
{
    const std::vector<CalendarEvent> events = CenturyEvents();
    for (auto _ : state) {
        const std::string text = IcsCalendarText(events, 0);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_IcsWriteHundredYears)->Unit(benchmark::kMillisecond);
