// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_run.h"

#include "cli/cli_command.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

std::string FileText(const fs::path& path)
{
    // Reading in binary keeps the CRLF line ends, so the text compares byte for byte with standard
    // output.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search restarts one character past each match, so overlapping matches would count too;
    // events cannot overlap, so here it counts whole events.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(IcsCommand, WritesThePeriodsEventsOnStandardOutput)
{
    const struct {
        std::vector<std::string_view> args;
        int events;
        const char* part;
    } cases[] = {
        // 11 holidays, 25 feasts, 6 bridges, 50 moon phases, 4 seasons.
        {{"2001"}, 96, "UID:20010430-ponts@calendrier-perpetuel"},
        {{"2001-04", "--quoi", "feries,ponts"}, 2, "SUMMARY:Lundi de Pâques"},  // and the bridge of 30 April
        {{"2001-01-09", "09/01/2001", "--quoi", "lunes"}, 1, "DTSTART:20010109T202400Z"},
        {{"2001-03", "--quoi", "saints,saints"}, 31, "SUMMARY:Aubin"},
        {{"2001", "--quoi", "saisons", "--aujourdhui", "2001-04-15"}, 4, "DTSTAMP:20010415T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // Without a given clock the DTSTAMP follows the real date, so only the row with
        // --aujourdhui checks its value.
        const CommandRun run = RunCommand(IcsCommand, c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // rfind at position 0 succeeds only if the text starts with the calendar header.
        EXPECT_EQ(run.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
        // Naming "saints" twice still gives 31 events for March, one per day, so a repeated type
        // is taken once; two spellings of 9 January give a one-day period.
        EXPECT_EQ(Count(run.out, "BEGIN:VEVENT\r\n"), c.events);
        EXPECT_THAT(run.out, HasSubstr(c.part));
    }
}

TEST(IcsCommand, RefusesBadArgumentsAndWritesNothing)
{
    const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{}, "période attendue"},
        {{"1582"}, "1582"},
        {{"2001-13"}, "le mois"},
        {{"-1"}, "l'année « -1 » n'est pas comprise entre 1583 et 5000"},
        {{"2000-01-01", "2109-07-09"},
         "la période compte 40002 jours ; l'export iCalendar en accepte au plus 40001."},
        {{"2001-02-01", "2001-01-01"}, "la période finit avant de commencer."},
        {{"2001", "--quoi", "feries,vacances"}, "--quoi : type inconnu « vacances » ; les types sont feries, fetes, repos"},
        {{"2001", "--quoi", "feries,"}, "--quoi : un type manque ; les types sont feries, fetes"},
        {{"2001", "--quoi", ""}, "--quoi : un type manque"},
        {{"2001", "--sortie", ""}, "--sortie attend un nom de fichier."},
        {{"2001", "--sortie"}, "--sortie"},
        {{"2001", "--format", "ics"}, "--format"},
        {{"2001", "--aujourdhui", "2001-02-30"}, "--aujourdhui"},
    };
    // The period limit counts both end days: 2000-01-01 and 2109-07-09 are 40001 days apart, so
    // the period holds 40002 days, one over.
    for (const auto& c : cases)
        ExpectRefused(IcsCommand, c.args, c.message);
}

TEST_F(InTemporaryFolder, IcsWritesTheFileItIsGiven)
{
    // An older file of the same name is replaced by the whole new one.
    std::ofstream("annee.ics") << "ancien contenu";
    // The relative name lands in the temporary folder, which SetUp made the working folder.
    const CommandRun toFile = RunCommand(IcsCommand, {"2001", "--sortie", "annee.ics", "--aujourdhui", "2001-04-15"});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    // The confirmation goes to standard error, keeping standard output empty when a file is named.
    EXPECT_EQ(toFile.err, "96 événements écrits dans « annee.ics ».\n");
    // The same --aujourdhui keeps DTSTAMP equal between the two runs, so the file can match
    // standard output exactly.
    const CommandRun toOutput = RunCommand(IcsCommand, {"2001", "--aujourdhui", "2001-04-15"});
    EXPECT_EQ(FileText(folder / "annee.ics"), toOutput.out);
    // A single entry shows the old file was replaced and no temporary file stayed beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file that cannot be written leaves nothing behind: no file, no temporary file, and
// what stands in its place as it was. Nothing goes to standard output either.
TEST_F(InTemporaryFolder, IcsLeavesNothingWhenTheFileCannotBeWritten)
{
    // A folder named like the target, and a regular file used as if it were a folder, set up the
    // cases below; "texte/annee.ics" is reported as a missing folder, the same as a folder that
    // does not exist.
    fs::create_directory(folder / "dossier.ics");
    std::ofstream("texte") << "un fichier";
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {(folder / "absent" / "annee.ics").string(), "annee.ics » : dossier absent."},
        {(folder / "texte" / "annee.ics").string(), "annee.ics » : dossier absent."},
        {"dossier.ics", "Impossible de créer le fichier « dossier.ics » : ce n'est pas un fichier ordinaire."},
        {"dossier.ics/", "ce n'est pas un fichier ordinaire."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const CommandRun run = RunCommand(IcsCommand, {"2001", "--sortie", c.path});
        // Status 1, not 2: the arguments are accepted and only the writing fails.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(c.message));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Checked after every case, so each failure in turn must leave the folder exactly as
        // prepared.
        EXPECT_THAT(names, ::testing::UnorderedElementsAre("dossier.ics", "texte"));
        EXPECT_TRUE(fs::is_empty(folder / "dossier.ics"));
        EXPECT_EQ(FileText(folder / "texte"), "un fichier");
    }
}
