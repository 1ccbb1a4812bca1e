// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/data_files.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh, empty working folder and goes back afterwards.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::current_path(m_folder.path());
    }
    void TearDown() override { fs::current_path(m_previous); }

    fs::path m_previous;
    ScratchFolder m_folder{"datafiles"};
};

} // namespace

TEST_F(DataFilesTest, TheWorkingFolderComesFirst)
{
    const std::vector<fs::path> folders = DataFolders();
    ASSERT_FALSE(folders.empty());
    EXPECT_TRUE(fs::equivalent(folders.front(), m_folder.path()));
}

TEST_F(DataFilesTest, TheSourceDataFolderServesTheBuildTree)
{
    // data/README.md exists only in the source tree's data folder.
    const auto found = FindDataFile("README.md");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->parent_path().filename(), "data");
}

TEST_F(DataFilesTest, AUsersOwnCopyWins)
{
    std::ofstream("README.md") << "mine";
    const auto found = FindDataFile("README.md");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(fs::equivalent(*found, m_folder / "README.md"));
}

TEST_F(DataFilesTest, MissingAbsoluteOrEmptyNamesAreNotFound)
{
    EXPECT_FALSE(FindDataFile("absent-file.txt").has_value());
    EXPECT_FALSE(FindDataFile("").has_value());
    EXPECT_FALSE(FindDataFile("/etc/hostname").has_value());
    fs::create_directory("prenoms.txt"); // a folder is not a data file
    EXPECT_FALSE(FindDataFile("prenoms.txt").has_value() &&
                 fs::equivalent(*FindDataFile("prenoms.txt"), m_folder / "prenoms.txt"));
    EXPECT_EQ(ExpectedDataFile("prenoms.txt"), m_folder / "prenoms.txt");
}
