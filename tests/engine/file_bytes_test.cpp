// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/file_bytes.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(ReadFileBytes, ReadsRegularFilesUpToTheLimitOnly)
{
    const ScratchFolder scratch("file_bytes_test");
    const fs::path& folder = scratch.path();
    std::ofstream(folder / "dix", std::ios::binary) << "0123456789";
    std::ofstream(folder / "vide", std::ios::binary) << "";
    ASSERT_EQ(mkfifo((folder / "tube").c_str(), 0600), 0);
    fs::create_symlink(folder / "dix", folder / "lien");

    const struct {
        const char* rule;
        fs::path path;
        std::size_t limit;
        std::optional<std::string> bytes;
    } cases[] = {
        {"a file within the limit", folder / "dix", 100, "0123456789"},
        {"a file of the limit's size", folder / "dix", 10, "0123456789"},
        {"a file one byte over the limit", folder / "dix", 9, std::nullopt},
        {"an empty file", folder / "vide", 0, ""},
        {"a link to a file: the file", folder / "lien", 100, "0123456789"},
        {"a named pipe, not waited for", folder / "tube", 100, std::nullopt},
        {"a folder", folder, 100, std::nullopt},
        {"an endless device", "/dev/zero", 100, std::nullopt},
        {"a missing file", folder / "absent", 100, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(ReadFileBytes(c.path, c.limit), c.bytes);
    }
}
