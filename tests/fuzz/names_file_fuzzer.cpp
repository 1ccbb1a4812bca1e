// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness over the names file and the first-name search: the input up to its
// first NUL byte is the name pattern, the rest the bytes of "prenoms.txt". Whatever the
// bytes, the reader ends (at most one call per line), every record it gives holds a date
// and texts without control characters, and a search either lists rows or reports the bad
// line. Built and run by scripts/fuzz-names-libfuzzer.sh.

#include "engine/tables.h"
#include "engine/year.h"
#include "names/fete_search.h"
#include "names/names_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view pattern = input.substr(0, split);
    const std::string_view file =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    // At most one record per line: more calls than lines plus one would be a loop.
    const auto lines = std::count_if(file.begin(), file.end(),
                                     [](char c) { return c == '\n' || c == '\r'; }) + 1;
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    NamesFileReader reader(file);
    NameRecord record;
    long calls = 0;
    ReadOutcome outcome = ReadOutcome::Record;
    while (outcome == ReadOutcome::Record) {
        if (++calls > lines + 1)
            std::abort();
        outcome = reader.next(record);
        if (outcome == ReadOutcome::Record &&
            (FeteDateText(record.day, record.month).empty() ||
             std::any_of(record.name.begin(), record.name.end(), isControl) ||
             std::any_of(record.sex.begin(), record.sex.end(), isControl)))
            std::abort();
    }

    FirstNameSearch search;
    const NamesFileLoader load = [&] { return std::optional<std::string>(file); };
    for (const int sex : {0, 1, 2}) {
        const FeteListResult result =
            search.Display_fete_list({std::string(pattern), sex, -1, -1, -1, 2001}, load);
        if (result.status == FeteSearchStatus::FileMissing)
            std::abort();
        for (const FeteRow& row : result.rows)
            (void)FeteDateText(row.day, row.month), (void)FeteSortKey(row.day, row.month);
    }
    return 0;
}
