// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/temp_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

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

// A folder as a run of the program leaves it when it is killed: its lock file names a
// process that is gone, and it holds a picture, a subfolder and a link to a file outside.
void makeKilledRunFolder(const fs::path& folder, const fs::path& outside)
{
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    std::ofstream(folder / "tirv_paques.gif") << "GIF89a";
    fs::create_directory(folder / "sub");
    std::ofstream(folder / "sub" / "tirv_x") << "x";
    fs::create_symlink(outside, folder / "tirv_link");

    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // The lock file as this process writes it, with that process's number in its stead.
    const QString lockPath = QString::fromStdString((folder / "tirv_verrou").string());
    QByteArray content;
    {
        QLockFile mine(lockPath);
        ASSERT_TRUE(mine.tryLock(0));
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    const qsizetype firstLineEnd = content.indexOf('\n');
    ASSERT_GT(firstLineEnd, 0);
    ASSERT_EQ(content.left(firstLineEnd), QByteArray::number(QCoreApplication::applicationPid()));
    std::ofstream(folder / "tirv_verrou", std::ios::binary)
        << QByteArray::number(pid).toStdString() << content.mid(firstLineEnd).toStdString();
}

// At start-up the folders that killed runs left behind are removed; a folder in use, one
// without a lock, another user's, a link, a file and names of another shape are kept.
TEST_F(TempFolderTest, FoldersOfKilledRunsGoAtStartUp)
{
    // The program's name, as it writes it into its locks, is not its file's name: only
    // the lock's own file lock tells a held lock from a stale one.
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Calendrier Perpétuel"));
    const fs::path temp = base.path().toStdString();
    const fs::path outside = temp / "precious.txt";
    touch(outside);

    makeKilledRunFolder(temp / "TIRV-kill01", outside);
    makeKilledRunFolder(temp / "TIRV-held01", outside);
    QLockFile held(QString::fromStdString((temp / "TIRV-held01" / "tirv_verrou").string()));
    fs::remove(temp / "TIRV-held01" / "tirv_verrou");
    ASSERT_TRUE(held.tryLock(0));  // a run still going
    fs::create_directory(temp / "TIRV-nolock");  // a run making its folder
    makeKilledRunFolder(temp / "elsewhere", outside);
    fs::create_directory_symlink(temp / "elsewhere", temp / "TIRV-link01");
    touch(temp / "TIRV-file01");
    makeKilledRunFolder(temp / "TIRV-short", outside);
    fs::rename(temp / "TIRV-short", temp / "TIRV-abc");
    makeKilledRunFolder(temp / "tirv-lower", outside);
    makeKilledRunFolder(temp / "TIRV-other", outside);
    const bool otherUser = ::geteuid() == 0 && ::chown((temp / "TIRV-other").c_str(), 65534, 65534) == 0;
    if (!otherUser)
        fs::remove_all(temp / "TIRV-other");  // only root can give a folder away

    ASSERT_TRUE(MakeTempFolder());
    EXPECT_FALSE(fs::exists(temp / "TIRV-kill01"));
    EXPECT_TRUE(fs::exists(outside));
    for (const char* kept : {"TIRV-held01/tirv_paques.gif", "TIRV-nolock", "elsewhere/tirv_verrou",
                             "TIRV-link01", "TIRV-file01", "TIRV-abc/tirv_verrou", "tirv-lower/tirv_verrou"}) {
        EXPECT_TRUE(fs::exists(temp / kept)) << kept;
    }
    if (otherUser) {
        EXPECT_TRUE(fs::exists(temp / "TIRV-other" / "tirv_verrou"));
    }

    // The new folder holds its own lock while the program runs, and no one else takes it.
    const QString ownLock = QString::fromStdString(TempFolder() + "/tirv_verrou");
    QLockFile other(ownLock);
    other.setStaleLockTime(0);
    EXPECT_FALSE(other.tryLock(0));
    const std::string own = TempFolder();
    DeleteTempFiles();
    EXPECT_FALSE(fs::exists(own));
    QCoreApplication::setApplicationName(testName);
}

}  // namespace
