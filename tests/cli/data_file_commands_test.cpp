// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands that read a data file given with --fichier refuse what is not a regular
// file, at once: a named pipe would make them wait for a writer for good, /dev/zero would
// be read as an endless file.

#include "run_cli.h"
#include "scratch_folder.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

TEST(DataFileCommands, RefuseWhatIsNotARegularFile)
{
    const ScratchFolder scratch("data_file_commands_test");
    const fs::path& folder = scratch.path();
    const std::string pipe = (folder / "tirvicon.dat").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"icones", "--fichier", pipe}, "impossible de lire le magasin d'icônes « " + pipe + " »"},
        {{"icones", "--fichier", "/dev/zero"}, "impossible de lire le magasin d'icônes « /dev/zero »"},
        {{"icones", "--fichier", folder.string()}, "impossible de lire le magasin d'icônes"},
        {{"prenoms", "jean", "--fichier", pipe}, "absent ou illisible"},
        {{"prenoms", "jean", "--fichier", "/dev/zero"}, "absent ou illisible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(IsUtf8(run.err));
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A store too short to hold the end record that every written store has is damaged,
// whether empty or of one byte: nothing listed, the reason given, exit status 2.
TEST(DataFileCommands, AStoreWithoutItsEndRecordIsDamaged)
{
    const ScratchFolder scratch("data_file_commands_short_store");
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"vide.dat", "", "le fichier est vide : il n'a pas même l'enregistrement de fin."},
        {"un_octet.dat", "x", "un enregistrement commençant à l'octet 0 dépasse la fin du fichier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (scratch.path() / c.name).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        const CliRun run = RunCli({"icones", "--fichier", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("calendrier-cli : magasin d'icônes « " + path + " » abîmé :\n  " + c.reason, 0), 0u)
            << run.err;
    }
}
