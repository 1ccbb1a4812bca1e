// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/whole_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int FilesInFolder() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(m_folder.path()), fs::directory_iterator()));
    }

    ScratchFolder m_folder{"wholefile"};
};

} // namespace

TEST_F(WholeFileTest, WritesThenReplacesKeepingNoTemporaryFile)
{
    const fs::path target = m_folder / "Export_Jours.txt";
    EXPECT_EQ(WriteWholeFile(target, "premier"), "");
    EXPECT_EQ(Read(target), "premier");
    EXPECT_EQ(WriteWholeFile(target, "second, plus long"), "");
    EXPECT_EQ(Read(target), "second, plus long");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(WholeFileTest, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    const mode_t mask = umask(022);
    const fs::path target = m_folder / "a.txt";
    ASSERT_EQ(WriteWholeFile(target, "x"), "");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(WriteWholeFile(target, "y"), "");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    umask(mask);
}

TEST_F(WholeFileTest, RefusesWhatIsNotARegularFile)
{
    const fs::path pipe = m_folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string pipeError = WriteWholeFile(pipe, "x");
    EXPECT_NE(pipeError.find("n'est pas un fichier ordinaire"), std::string::npos) << pipeError;
    EXPECT_TRUE(fs::is_fifo(pipe));

    fs::create_directory(m_folder / "dossier");
    EXPECT_NE(WriteWholeFile(m_folder / "dossier", "x"), "");
    EXPECT_TRUE(fs::is_directory(m_folder / "dossier"));

    // A link is not followed: its target, here a file of the folder, keeps its bytes.
    ASSERT_EQ(WriteWholeFile(m_folder / "cible", "cible"), "");
    fs::create_symlink(m_folder / "cible", m_folder / "lien");
    const std::string linkError = WriteWholeFile(m_folder / "lien", "x");
    EXPECT_NE(linkError.find("n'est pas un fichier ordinaire"), std::string::npos) << linkError;
    EXPECT_TRUE(fs::is_symlink(m_folder / "lien"));
    EXPECT_EQ(Read(m_folder / "cible"), "cible");

    const std::string missing = WriteWholeFile(m_folder / "absent" / "f.txt", "x");
    EXPECT_NE(missing.find("absent/f.txt"), std::string::npos) << missing;
    EXPECT_EQ(FilesInFolder(), 4);
}

// A file-size limit stops the writing midway: the earlier file stays whole and no
// temporary file is left. Run in a child, whose limit does not reach the test program.
TEST_F(WholeFileTest, AFailureMidwayKeepsTheEarlierFile)
{
    const fs::path target = m_folder / "Export_Jours.txt";
    ASSERT_EQ(WriteWholeFile(target, "earlier"), "");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = WriteWholeFile(target, std::string(257190, 'x'));
        _exit(error.find("Impossible d'écrire le fichier « " + target.string() + " » : fichier trop grand.") == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(target), "earlier");
    EXPECT_EQ(FilesInFolder(), 1);
}
