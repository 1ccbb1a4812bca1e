// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/manual_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A manual folder "Aide" beside a file it must not show, with the things a link could
// lead to: pages, links in and out, a named pipe, a folder, a file too large.
class ManualFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_manual / "sous");
        fs::create_directories(m_root / "Aide2");
        Write(m_manual / "Manuel.htm", "<p>manuel</p>");
        Write(m_manual / "sous" / "page.htm", "<p>page</p>");
        Write(m_root / "secret.txt", "secret");
        Write(m_root / "Aide2" / "voisin.htm", "voisin");
        fs::create_symlink("Manuel.htm", m_manual / "lien_dedans.htm");
        fs::create_symlink("../secret.txt", m_manual / "lien_dehors.htm");
        fs::create_symlink("/dev/zero", m_manual / "zero.htm");
        fs::create_directory_symlink("..", m_manual / "parent");
        ASSERT_EQ(mkfifo((m_manual / "tube.htm").c_str(), 0600), 0);
        // Sparse: no disk space for their size.
        std::ofstream(m_manual / "juste.htm").close();
        fs::resize_file(m_manual / "juste.htm", LargestManualFile);
        std::ofstream(m_manual / "grand.htm").close();
        fs::resize_file(m_manual / "grand.htm", LargestManualFile + 1);
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    ScratchFolder m_root{"manualfile"};
    fs::path m_manual = m_root / "Aide";
};

TEST_F(ManualFileTest, OnlyRegularFilesOfTheManualsFolderAreRead)
{
    const struct {
        const char* path;  // from the manual's folder
        const char* refusal;  // a part of the French message; empty when read
        std::size_t size;
    } cases[] = {
        {"Manuel.htm", "", 13},
        {"sous/page.htm", "", 11},
        {"sous/../Manuel.htm", "", 13},
        {"lien_dedans.htm", "", 13},
        {"juste.htm", "", LargestManualFile},
        {"../secret.txt", "est hors du dossier de l'aide", 0},
        {"../../../../../../../etc/hostname", "est hors du dossier de l'aide", 0},
        {"../Aide2/voisin.htm", "est hors du dossier de l'aide", 0},
        {"lien_dehors.htm", "est hors du dossier de l'aide", 0},
        {"parent/secret.txt", "est hors du dossier de l'aide", 0},
        {"zero.htm", "est hors du dossier de l'aide", 0},
        {"/dev/zero", "est hors du dossier de l'aide", 0},
        {"/etc/passwd", "est hors du dossier de l'aide", 0},
        {"absente.htm", "est absente.", 0},
        {"sous/absente/page.htm", "est absente.", 0},
        {"tube.htm", "n'est pas un fichier ordinaire", 0},
        {"sous", "n'est pas un fichier ordinaire", 0},
        {"grand.htm", "est trop grand pour l'aide (plus de 4 Mo)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const fs::path path = fs::path(c.path).is_absolute() ? fs::path(c.path) : m_manual / c.path;
        const ManualFile file = ReadManualFile(m_manual, path);
        if (*c.refusal == '\0') {
            EXPECT_EQ(file.refusal, "");
            EXPECT_EQ(file.bytes.size(), c.size);
        } else {
            EXPECT_NE(file.refusal.find(c.refusal), std::string::npos) << file.refusal;
            EXPECT_NE(file.refusal.find("« " + path.string() + " »"), std::string::npos) << file.refusal;
            EXPECT_TRUE(file.bytes.empty());
        }
    }
}

TEST_F(ManualFileTest, TheFolderTestFollowsLinksAndComparesWholeNames)
{
    const struct {
        fs::path folder;
        fs::path path;
        bool inside;
    } cases[] = {
        {m_manual, m_manual / "bx_st.gif", true},  // a command link: no such file
        {m_manual, m_manual / "sous" / "x" / "y.htm", true},
        {m_manual / "", m_manual / "Manuel.htm", true},  // a folder written with a final "/"
        {m_manual, m_manual, true},
        {m_manual, m_root / "Aide2" / "voisin.htm", false},  // same beginning, other folder
        {m_manual, m_manual / ".." / "bx_st.gif", false},
        {m_manual, m_manual / "parent" / "Aide" / "Manuel.htm", true},
        {m_manual, m_manual / "parent" / "bx_st.gif", false},
        {m_root / "lien_vers_aide", m_manual / "Manuel.htm", true},  // the folder by a link
        {fs::path(), m_manual / "Manuel.htm", false},
    };
    fs::create_directory_symlink(m_manual, m_root / "lien_vers_aide");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string() + " | " + c.path.string());
        EXPECT_EQ(IsInManualFolder(c.folder, c.path), c.inside);
    }
}

} // namespace
