// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon store shipped in data/: built from its sources by BuildIconStore, with a
// picture and a tool tip for every feast of the built-in tables and for many saints.

#include "engine/data_files.h"
#include "engine/file_bytes.h"
#include "engine/tables.h"
#include "icons/icon_cache.h"
#include "icons/icon_key.h"
#include "icons/icon_store.h"

#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path ShippedFile(std::string_view name)
{
    const auto found = FindDataFile(name);
    return found ? *found : fs::path();
}

} // namespace

TEST(ShippedIconStore, IsTheStoreItsSourcesBuild)
{
    const fs::path store = ShippedFile("tirvicon.dat");
    const fs::path sources = ShippedFile("icones/dessins.tsv").parent_path();
    ASSERT_FALSE(store.empty());
    ASSERT_FALSE(sources.empty());
    const fs::path rebuilt = fs::temp_directory_path() / ("tirvicon-" + std::to_string(getpid()) + ".dat");
    ASSERT_EQ(BuildIconStore(sources, rebuilt), "");
    const bool same = ReadFileBytes(rebuilt, LargestIconStore) == ReadFileBytes(store, LargestIconStore);
    fs::remove(rebuilt);
    EXPECT_TRUE(same) << "run scripts/make-icon-store.sh";

    // Every source picture is named by the key of a name of the list.
    std::set<std::string> keys;
    for (std::size_t i = 1; i < NameList.size(); ++i)
        keys.insert(IconKey(NameList[i]));
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() == ".gif") {
            EXPECT_TRUE(keys.count(entry.path().stem().string())) << entry.path();
        }
    }
}

TEST(ShippedIconStore, EveryFeastAndManySaintsHaveAPictureAndATip)
{
    const std::optional<std::string> bytes = ReadFileBytes(ShippedFile("tirvicon.dat"), LargestIconStore);
    ASSERT_TRUE(bytes.has_value());
    const StoreReading reading = ReadIconStore(*bytes);
    EXPECT_EQ(reading.end, StoreEnd::EndRecord);
    EXPECT_TRUE(reading.skipped.empty());
    std::set<std::string_view> stored;
    for (const IconRecord& record : reading.records) {
        SCOPED_TRACE(std::string(record.key));
        EXPECT_EQ(record.picture.substr(0, 6), "GIF89a");
        EXPECT_GT(record.tip.size(), 10u);
        EXPECT_LE(record.tip.size(), LongestIconTip);
        stored.insert(record.key);
    }
    for (int i = FeastNameBase; i < static_cast<int>(NameList.size()); ++i) {
        SCOPED_TRACE(std::string(NameList[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(stored.count(IconKey(NameList[static_cast<std::size_t>(i)])));
    }
    std::set<std::string> saints;
    for (int i = 1; i < FeastNameBase; ++i) {
        const std::string key = IconKey(NameList[static_cast<std::size_t>(i)]);
        if (stored.count(key))
            saints.insert(key);
    }
    EXPECT_GE(saints.size(), 30u);
}
