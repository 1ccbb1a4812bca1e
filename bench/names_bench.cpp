// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/data_files.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "names/fete_search.h"
#include "names/names_file.h"
#include "ten_megabyte_names.h"

#include <benchmark/benchmark.h>

// The searches of the first-name window over the names file the program ships.

namespace {

NamesFileLoader ShippedFileLoader()
{
    const std::filesystem::path path = FindDataFile("prenoms.txt").value_or("prenoms.txt");
    return [path] { return ReadWholeFile(path); };
}

}  // namespace

// A pattern search once the file is in the cache: every name folded and matched.
static void BM_PatternSearchCached(benchmark::State& state)
{
    const NamesFileLoader load = ShippedFileLoader();
    FirstNameSearch search;
    if (search.Display_fete_list({"*", 0, -1, -1, -1, 2001}, load).status != FeteSearchStatus::Done)
        state.SkipWithError("names file missing");
    for (auto _ : state) {
        FeteListResult result = search.Display_fete_list({"mar*", 2, -1, -1, -1, 2001}, load);
        benchmark::DoNotOptimize(result.rows.data());
    }
}
BENCHMARK(BM_PatternSearchCached)->Unit(benchmark::kMicrosecond);

// The first search of a run: the file opened, read, decoded and cached while searching.
static void BM_FirstSearchReadingTheFile(benchmark::State& state)
{
    const NamesFileLoader load = ShippedFileLoader();
    for (auto _ : state) {
        FirstNameSearch search;
        FeteListResult result = search.Display_fete_list({"mar*", 2, -1, -1, -1, 2001}, load);
        benchmark::DoNotOptimize(result.rows.data());
    }
}
BENCHMARK(BM_FirstSearchReadingTheFile)->Unit(benchmark::kMicrosecond);

// A search by date, as the day sheet asks for it at every day it shows.
static void BM_DateSearchCached(benchmark::State& state)
{
    const NamesFileLoader load = ShippedFileLoader();
    FirstNameSearch search;
    search.Display_fete_list({"*", 0, -1, -1, -1, 2001}, load);
    for (auto _ : state) {
        FeteListResult result = search.Display_fete_list({"", -1, 9, 7, 2001, 2001}, load);
        benchmark::DoNotOptimize(result.rows.data());
    }
}
BENCHMARK(BM_DateSearchCached)->Unit(benchmark::kMicrosecond);

// The first search of a run over a names file of ten megabytes: reading it and filling
// the cache must grow with the file's size, not with its square.
static void BM_FirstSearchReadingTenMegabytes(benchmark::State& state)
{
    const std::string bytes = TenMegabyteNamesFile();
    const NamesFileLoader load = [&bytes] { return std::optional<std::string>(bytes); };
    for (auto _ : state) {
        FirstNameSearch search;
        FeteListResult result = search.Display_fete_list({"mar*", 2}, load);
        if (result.status != FeteSearchStatus::Done)
            state.SkipWithError("the generated names file does not read");
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FirstSearchReadingTenMegabytes)->Unit(benchmark::kMillisecond);
