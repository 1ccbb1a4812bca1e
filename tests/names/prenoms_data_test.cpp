// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/data_files.h"
#include "engine/day_numbers.h"
#include "names/names_file.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

// The names file the program ships reads without a fault, codes every name M, F or I,
// and names at least one person on every day of a leap year.
TEST(ShippedNamesFile, ReadsWellAndCoversEveryDay)
{
    const std::optional<std::filesystem::path> path = FindDataFile("prenoms.txt");
    ASSERT_TRUE(path.has_value());
    const std::optional<std::string> bytes = ReadWholeFile(*path);
    ASSERT_TRUE(bytes.has_value());

    NamesFileReader reader(*bytes);
    NameRecord record;
    std::set<std::pair<int, int>> days;
    int records = 0;
    ReadOutcome outcome;
    while ((outcome = reader.next(record)) == ReadOutcome::Record) {
        ++records;
        SCOPED_TRACE(record.name);
        EXPECT_TRUE(record.sex == "M" || record.sex == "F" || record.sex == "I");
        ASSERT_TRUE(record.month >= 1 && record.month <= 12);
        ASSERT_TRUE(record.day >= 1 && record.day <= MonthLength(2000, record.month));
        days.insert({record.month, record.day});
    }
    EXPECT_EQ(outcome, ReadOutcome::End) << "line " << reader.line();
    EXPECT_GE(records, 1500);
    EXPECT_EQ(days.size(), 366u);
}
