// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_run.h"

#include "cli/cli_command.h"
#include "engine/clock.h"
#include "engine/tables.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(StatsCommand, CountsAYearAMonthAndAPeriod)
{
    const struct {
        std::vector<std::string_view> args;
        std::vector<std::string> lines;  // the first lines expected
    } cases[] = {
        {{"2001", "--tsv"}, {"0\tJours\t365", "1\tJours de week-end\t104", "2\tJours fériés (non w-e)\t9"}},
        {{"--tsv", "2010-02"}, {"0\tJours\t28"}},
        {{"2001-01-04", "10/01/2001", "--tsv"}, {"0\tJours\t7"}},
        {{"2000-01-01", "2109-07-08", "--tsv"}, {"0\tJours\t40001"}},
        {{"2001"}, {"Jours                   365", "Jours de week-end       104"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandRun run = RunCommand(StatsCommand, c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 18u);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]);
    }
    const auto lines = Lines(RunCommand(StatsCommand, {"2012", "--tsv"}).out);
    EXPECT_EQ(lines.at(15), "15\tLettre dominicale\tAG");
    EXPECT_EQ(lines.at(17), "17\tIndiction romaine\t5");
}

TEST(StatsCommand, RefusesBadPeriods)
{
    const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{}, "période attendue"},
        {{"2001", "2002", "2003"}, "période attendue"},
        {{"1582"}, "l'année « 1582 » n'est pas comprise entre 1583 et 5000"},
        {{"5001"}, "l'année « 5001 » n'est pas comprise entre 1583 et 5000"},
        {{"deux mille"}, "n'est pas un nombre entier"},
        {{"2001-13"}, "le mois « 13 » n'est pas entre 1 et 12"},
        {{"2001-"}, "le mois manque après l'année dans « 2001- » (AAAA-MM)."},
        {{"-1"}, "l'année « -1 » n'est pas comprise entre 1583 et 5000"},
        {{"-2001-04"}, "l'année « -2001 » n'est pas comprise entre 1583 et 5000"},
        {{"2001-04-15"}, "une seule date"},
        {{"2001-04-15", "31/02/2001"}, "la date « 31/02/2001 » n'existe pas"},
        {{"2001-01-10", "2001-01-04"}, "la période finit avant de commencer"},
        {{"2000-01-01", "2109-07-09"},
         "la période compte 40002 jours ; les statistiques en acceptent au plus 40001."},
        {{"2001", "--tsv=oui"}, "ne prend pas de valeur"},
        {{"2001", "--csv"}, "option inconnue"},
        {{"2001", "--aujourdhui", "hier"}, "--aujourdhui"},
    };
    for (const auto& c : cases)
        ExpectRefused(StatsCommand, c.args, c.message);
}

TEST(ListeCommand, ListsOneCategory)
{
    const struct {
        std::vector<std::string_view> args;
        std::size_t rows;
        const char* firstRow;
    } cases[] = {
        {{"Ponts", "2001"}, 6, "   1\t 4\t5\tPQ\tLundi\t30\tAvril\t2001\tRobert\t18\t120\t245\t8"},
        {{"5", "2001"}, 6, "   1\t 4\t5\tPQ\tLundi\t30\tAvril\t2001\tRobert\t18\t120\t245\t8"},
        {{"Vendredi 13", "2015"}, 3, nullptr},
        {{"PL", "2001-11"}, 2, nullptr},
        {{"Épacte", "2001"}, 0, nullptr},
        {{"Jours", "2001", "--tri", "Mois", "--desc"}, 365, " 335\t12\t0\t\tSamedi\t 1\tDécembre\t2001\tFlorence\t48\t335\t30\t0"},
        // Texts compare by character code, so "Alix" comes first and "Épiphanie" last.
        {{"Jours", "2001-01-04", "2001-01-10", "--tri", "Fête"}, 7, "   6\t 1\t1\tPL\tMardi\t 9\tJanvier\t2001\tAlix\t 2\t9\t356\t0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandRun run = RunCommand(ListeCommand, c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), c.rows);
        if (c.firstRow) {
            EXPECT_EQ(lines.front(), c.firstRow);
        }
    }
}

TEST(ListeCommand, StopsAt5000Rows)
{
    const CommandRun run = RunCommand(ListeCommand, {"Jours", "2000-01-01", "2019-12-31"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Liste limitée à 5000 lignes.\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_THAT(lines.back(), ::testing::StartsWith("5000\t 9\t1\t"));
}

TEST(ListeCommand, RefusesBadArguments)
{
    const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{}, "liste attend une catégorie et une période"},
        {{"Ponts"}, "liste attend une catégorie et une période"},
        {{"Ponts", "2001", "2002", "2003"}, "liste attend une catégorie et une période"},
        {{"Pont", "2001"}, "catégorie inconnue : « Pont »"},
        {{"18", "2001"}, "la catégorie « 18 » n'est pas entre 0 et 17"},
        {{"Ponts", "2001-02-30", "2001-03-01"}, "n'existe pas"},
        {{"Ponts", "2000-01-01", "2109-07-09"}, "les statistiques en acceptent au plus 40001."},
        {{"Ponts", "2001", "--tri", "Semaine"}, "colonne inconnue : « Semaine » ; les colonnes sont N°, Mois trié,"},
        {{"Ponts", "2001", "--desc"}, "--desc s'emploie avec --tri"},
        {{"Ponts", "2001", "--tri"}, "attend une valeur"},
        {{"Ponts", "2001", "--export", "années"}, "--export attend jours, semaines ou mois"},
    };
    for (const auto& c : cases)
        ExpectRefused(ListeCommand, c.args, c.message);
}

TEST_F(InTemporaryFolder, ListeExportsIntoTheWorkingFolder)
{
    const CommandRun run = RunCommand(ListeCommand, {"Jours", "2001-01-01", "2001-01-05", "--export", "jours"});
    EXPECT_EQ(run.status, 0);
    const fs::path file = folder / "Export_Jours.txt";
    EXPECT_EQ(run.err, "Export écrit dans " + file.string() + "\n");
    std::ifstream in(file, std::ios::binary);
    std::string lines[6];
    for (auto& line : lines)
        std::getline(in, line);
    EXPECT_EQ(lines[5], "   5;;Vendredi; 5;Janvier;2001;\xC9" "douard; 1;5;360;0;\r");
    EXPECT_EQ(Lines(run.out).size(), 5u);
}

TEST_F(InTemporaryFolder, ListeSaysWhenTheExportCannotBeWritten)
{
    fs::create_directory(folder / "Export_Mois.txt");
    const CommandRun run = RunCommand(ListeCommand, {"Ponts", "2001", "--export", "mois"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("Impossible de créer le fichier « " + (folder / "Export_Mois.txt").string()));
}

TEST_F(InTemporaryFolder, ListeRefusesANamedPipeInTheExportsPlace)
{
    const fs::path pipe = folder / "Export_Jours.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const CommandRun run = RunCommand(ListeCommand, {"Ponts", "2001", "--export", "jours"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("n'est pas un fichier ordinaire"));
    EXPECT_TRUE(fs::is_fifo(pipe));
}
