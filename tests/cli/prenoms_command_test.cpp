// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_cli.h"
#include "scratch_folder.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

class PrenomsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        write("prenoms.txt",
              "Jean,M,24,6\r\nJeanne,F,30,5\r\nJean-Pierre,M,24,6\r\nH\xE9l\xE8ne,F,18,8\r\n"
              "Camille,I,14,7\r\nThibaut,M,8,7\r\nOlivier,,12,7\r\n\"Marie, dite Mimi\",F,15,8\r\n");
        write("abime.txt", "Jean,M,24,6\r\nJeanne,F,trente,5\r\n");
    }

    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // A folder of its own: CTest runs the cases of this suite side by side.
    ScratchFolder m_folder{"prenoms_command_test"};
};

}  // namespace

// Rows as the window lists them: the feasts of the year first, then the file in its order.
TEST_F(PrenomsCommand, ListsTheWindowsRows)
{
    const std::string file = path("prenoms.txt");
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"prenoms", "jean*", "--fichier", file},
         "Jean\tM\t24 juin\t0624\nJeanne\tF\t30 mai\t0530\nJean-Pierre\tM\t24 juin\t0624\n"},
        {{"prenoms", "JEAN", "--fichier", file}, "Jean\tM\t24 juin\t0624\n"},
        {{"prenoms", "helene", "--fichier", file}, "Hélène\tF\t18 août\t0818\n"},
        {{"prenoms", "PAQUES*", "--annee", "2001", "--fichier", file},
         "PÂQUES (2001)\t\t15 avr.\t0415\n"},
        {{"prenoms", "paques*", "--annee", "2002", "--fichier", file},
         "PÂQUES (2002)\t\t31 mars\t0331\n"},
        {{"prenoms", "PAQUES", "--fichier", file}, ""},
        {{"prenoms", "", "--fichier", file}, ""},
        {{"prenoms", "*", "--sexe", "F", "--fichier", file, "--annee", "2001"}, ""},  // below
        {{"prenoms", "--date", "14/07", "--annee", "2001", "--fichier", file},
         "F. NATIONALE\t\t14 juil.\t0714\nCamille\tI\t14 juil.\t0714\n"},
        {{"prenoms", "--date", "24/6", "--sexe", "F", "--fichier", file}, ""},
        {{"prenoms", "--date", "8/07", "--sexe", "M", "--fichier", file},
         "Thibaut\tM\t8 juil.\t0708\n"},
        {{"prenoms", "marie*", "--fichier", file}, "Marie, dite Mimi\tF\t15 août\t0815\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        if (c.args[1] == "*") {
            // 29 feasts, then the names that are not coded M.
            const std::string tail = "Jeanne\tF\t30 mai\t0530\nHélène\tF\t18 août\t0818\n"
                                     "Camille\tI\t14 juil.\t0714\nOlivier\t\t12 juil.\t0712\n"
                                     "Marie, dite Mimi\tF\t15 août\t0815\n";
            EXPECT_TRUE(run.out.ends_with(tail)) << run.out;
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 29 + 5);
            EXPECT_TRUE(run.out.starts_with("Avent (2001)\t\t2 déc.\t1202\n")) << run.out;
        } else {
            EXPECT_EQ(run.out, c.out);
        }
    }
}

TEST_F(PrenomsCommand, RefusesBadInputAndBadFiles)
{
    const std::string file = path("prenoms.txt");
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"prenoms"}, "prenoms attend un motif"},
        {{"prenoms", "a", "b"}, "prenoms attend un motif"},
        {{"prenoms", "jean", "--date", "9/7"}, "prenoms attend un motif"},
        {{"prenoms", "jean", "--sexe", "I", "--fichier", file}, "ni M ni F"},
        {{"prenoms", "--date", "9-7", "--fichier", file}, "ne s'écrit pas JJ/MM"},
        {{"prenoms", "--date", "31/04", "--fichier", file}, "n'existe pas"},
        {{"prenoms", "--date", "29/02", "--annee", "2001", "--fichier", file}, "n'existe pas en 2001"},
        {{"prenoms", "jean", "--annee", "1582", "--fichier", file}, "1582"},
        {{"prenoms", "jean", "--fichier", path("absent.txt")}, "absent ou illisible"},
        // The message names the whole path tried, however long.
        {{"prenoms", "jean", "--fichier", path(std::string(60, 'a') + ".txt")},
         path(std::string(60, 'a') + ".txt") + " »"},
        {{"prenoms", "jean", "--fichier", m_folder.path().string()}, "absent ou illisible"},
        {{"prenoms", "jean", "--fichier", path("abime.txt")}, "la ligne 2 n'est pas un prénom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "");
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(IsUtf8(run.err));
    }
    EXPECT_EQ(RunCli({"prenoms", "--date", "29/02", "--annee", "2000", "--fichier", file}).status, 0);
}

// Without --fichier the command takes the names file the program ships.
TEST_F(PrenomsCommand, FindsTheShippedNamesFile)
{
    const CliRun run = RunCli({"prenoms", "amandine"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Amandine\tF\t9 juil.\t0709\n");
}
