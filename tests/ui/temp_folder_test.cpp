#include "ui/temp_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct TempFolderTest : ::testing::Test {
    QTemporaryDir base;
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        qputenv("TEMP", base.path().toUtf8());
    }
    void TearDown() override
    {
        DeleteTempFiles();
        qunsetenv("TEMP");
    }
    static fs::path systemTemp()
    {
        const char* tmpdir = std::getenv("TMPDIR");
        return tmpdir && *tmpdir ? fs::path(tmpdir) : fs::path("/tmp");
    }
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }
};

TEST_F(TempFolderTest, IsPrivateUnpredictableAndUnderTemp)
{
    ASSERT_TRUE(MakeTempFolder());
    const fs::path folder = TempFolder();
    EXPECT_EQ(folder.parent_path(), fs::path(base.path().toStdString()));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(TempPrefix(), (folder / "tirv_").string());
    // Made once: a second call keeps it.
    ASSERT_TRUE(MakeTempFolder());
    EXPECT_EQ(fs::path(TempFolder()), folder);

    // Another run gets another name.
    DeleteTempFiles();
    ASSERT_TRUE(MakeTempFolder());
    EXPECT_NE(fs::path(TempFolder()), folder);
}

TEST_F(TempFolderTest, FallsBackToTheSystemFolder)
{
    for (const char* temp : {"", "/nonexistent/folder"}) {
        SCOPED_TRACE(temp);
        qputenv("TEMP", temp);
        ASSERT_TRUE(MakeTempFolder());
        EXPECT_EQ(fs::path(TempFolder()).parent_path(), systemTemp());
        DeleteTempFiles();
    }
    qunsetenv("TEMP");
    ASSERT_TRUE(MakeTempFolder());
    EXPECT_EQ(fs::path(TempFolder()).parent_path(), systemTemp());
}

TEST_F(TempFolderTest, DeleteRemovesFilesAndFolderButNotWhatLinksPointTo)
{
    ASSERT_TRUE(MakeTempFolder());
    const fs::path folder = TempFolder();
    touch(TempPrefix() + "paques.gif");
    touch(TempPrefix() + "cache");
    const fs::path outside = fs::path(base.path().toStdString()) / "precious.txt";
    touch(outside);
    fs::create_symlink(outside, TempPrefix() + "link");
    DeleteTempFiles();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(TempFolder().empty());
    EXPECT_TRUE(TempPrefix().empty());

    // An empty folder goes too; a second delete is harmless.
    ASSERT_TRUE(MakeTempFolder());
    const fs::path empty = TempFolder();
    DeleteTempFiles();
    DeleteTempFiles();
    EXPECT_FALSE(fs::exists(empty));
}

}  // namespace
