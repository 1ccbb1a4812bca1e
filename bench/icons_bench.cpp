// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon store: unpacking the shipped store into a temporary folder, as the program
// does about one second after start-up, and reading its records alone.

#include "engine/data_files.h"
#include "engine/file_bytes.h"
#include "icons/icon_cache.h"
#include "icons/icon_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path ShippedStore()
{
    const auto store = FindDataFile("tirvicon.dat");
    if (!store)
        std::abort();
    return *store;
}

void UnpackShippedStore(benchmark::State& state)
{
    const fs::path store = ShippedStore();
    std::string pattern = (fs::temp_directory_path() / "icons-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const fs::path temp = pattern;
    for (auto _ : state) {
        fs::remove(temp / "tirv_cache.tmp");  // the next call unpacks again
        if (ExtractIconStore(ExtractUnpack, store, temp) != ExtractResult::Done)
            std::abort();
    }
    state.counters["icons"] = static_cast<double>(ReadIconStore(*ReadFileBytes(store, LargestIconStore)).records.size());
    fs::remove_all(temp);
}
BENCHMARK(UnpackShippedStore)->Unit(benchmark::kMillisecond);

void ReadShippedStore(benchmark::State& state)
{
    const std::string bytes = *ReadFileBytes(ShippedStore(), LargestIconStore);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadIconStore(bytes).records.size());
}
BENCHMARK(ReadShippedStore)->Unit(benchmark::kMicrosecond);

} // namespace
