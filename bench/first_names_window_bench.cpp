// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-name window over a names file of ten megabytes, on the offscreen platform:
// the first search, which reads the file; listing every name ("*"); sorting that list by
// name in French order. Each must leave the window answering within a second.

#include "engine/tables.h"
#include "engine/year.h"
#include "ten_megabyte_names.h"
#include "views/names/first_names_window.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A folder of its own holding the ten-megabyte "prenoms.txt", removed at the end.
class TenMegabyteFile {
public:
    TenMegabyteFile()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "first_names_bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        std::ofstream(path(), std::ios::binary) << TenMegabyteNamesFile();
    }
    ~TenMegabyteFile() { std::filesystem::remove_all(m_folder); }
    TenMegabyteFile(const TenMegabyteFile&) = delete;
    TenMegabyteFile& operator=(const TenMegabyteFile&) = delete;

    std::filesystem::path path() const { return m_folder / "prenoms.txt"; }

    // Points the window at the file.
    void give(FirstNamesWindow& window) const
    {
        window.setNamesFileFinder(
            [file = path()]() -> std::optional<std::filesystem::path> { return file; });
    }

private:
    std::filesystem::path m_folder;
};

// The window's built-in feasts are those of the year it is given, today's here.
void PrepareTables()
{
}

void BM_WindowFirstSearchOfTenMegabytes(benchmark::State& state)
{
    PrepareTables();
    const TenMegabyteFile file;
    for (auto _ : state) {
        FirstNamesWindow window;  // a new window reads the file again
        file.give(window);
        window.ListFirstNames(QStringLiteral("mar*"), 0, -1, -1, -1);
    }
}
BENCHMARK(BM_WindowFirstSearchOfTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_WindowListsEveryNameOfTenMegabytes(benchmark::State& state)
{
    PrepareTables();
    const TenMegabyteFile file;
    FirstNamesWindow window;
    file.give(window);
    window.ListFirstNames(QStringLiteral("mar*"), 0, -1, -1, -1);
    for (auto _ : state)
        window.ListFirstNames(QStringLiteral("*"), 0, -1, -1, -1);
    state.counters["rows"] =
        window.findChild<QTreeView*>(QStringLiteral("ListView1"))->model()->rowCount();
}
BENCHMARK(BM_WindowListsEveryNameOfTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_WindowSortsEveryNameOfTenMegabytes(benchmark::State& state)
{
    PrepareTables();
    const TenMegabyteFile file;
    FirstNamesWindow window;
    file.give(window);
    QAbstractItemModel* list = window.findChild<QTreeView*>(QStringLiteral("ListView1"))->model();
    for (auto _ : state) {
        state.PauseTiming();
        window.ListFirstNames(QStringLiteral("*"), 0, -1, -1, -1);  // back to file order
        state.ResumeTiming();
        list->sort(0, Qt::AscendingOrder);
    }
}
BENCHMARK(BM_WindowSortsEveryNameOfTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
