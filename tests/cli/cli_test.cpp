// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_args.h"
#include "engine/utf8.h"
#include "run_cli.h"
#include "scratch_folder.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using Args = std::vector<std::string>;

// Bad input of every kind: a French message on standard error, nothing on standard
// output, exit status 2, and no crash.
TEST(CalendrierCli, BadInputIsRefused)
{
    // A hundred thousand digits: too long for any year, date or month form. The same string is fed
    // to annee, jour and mois below, so each one's refusal has to quote it without echoing it
    // whole.
    const std::string longArg(100000, '7');  // under the system limit of one argument
    // Every case here, from any stage of the parsing, must end the same way. The cases are missing
    // or unknown commands, years outside 1582–5001 or not plain decimal, impossible or
    // out-of-range dates, malformed, repeated or unknown options, non-UTF-8 and escape bytes, and
    // options given before no command at all.
    const Args cases[] = {
        {},
        {"inconnu"},
        {""},
        {"--aujourdhui"},
        {"annee"},
        {"annee", "1581"},
        {"annee", "5002"},
        {"annee", "0"},
        {"annee", "-2001"},
        {"annee", "+2001"},
        {"annee", "2001.5"},
        {"annee", " 2001"},
        {"annee", "20a1"},
        {"annee", ""},
        {"annee", "99999999999999999999999999"},
        {"annee", "18446744073709551617"},
        {"annee", longArg},
        {"annee", "\xff\xfe"},
        {"annee", "2001", "2000"},
        {"annee", "2001", "2002", "2003"},
        {"annee", "2001", "5002"},
        {"annee", "2001", "--tsvx"},
        {"annee", "2001", "--tsv", "--tsv"},
        {"annee", "2001", "--tsv=oui"},
        {"annee", "2001", "--aujourdhui"},
        {"annee", "2001", "--aujourdhui", "2001-02-30"},
        {"annee", "2001", "--aujourdhui", "1582-12-31"},
        {"annee", "2001", "--aujourdhui", "demain"},
        {"annee", "2001", "-x"},
        {"jour", "hier"},
        {"jour", "1582-12-31"},
        {"jour", "5001-01-01"},
        {"jour", "31/12/1582"},
        {"jour", "2001-13-01"},
        {"jour", "2001-00-10"},
        {"jour", "31/02/2001"},
        {"jour", "29/02/2001"},
        {"jour", "0/01/2001"},
        {"jour", "15/04/01"},
        {"jour", "2001-04-15x"},
        {"jour", "2001-04-"},
        {"jour", "2001--15"},
        {"jour", "2001/04/15"},
        {"jour", "15-04-2001"},
        {"jour", "2001-004-15"},
        {"jour", "99999999999999999999-01-01"},
        {"jour", "\xc3\x28-01-01"},
        {"jour", "2001-04-15", "2001-04-16"},
        {"jour", "2001-04-15", "--tsv"},
        {"jour", longArg},
        {"jour", "\x1b[31m2001"},
        {"mois", "2026-13"},
        {"mois", "2026-0"},
        {"mois", "1582-12"},
        {"mois", "5001"},
        {"mois", "5001-01"},
        {"mois", "2026-12-05"},
        {"mois", "12/2026"},
        {"mois", "décembre"},
        {"mois", "2026-12", "2027-01"},
        {"mois", "--semaines=oui"},
        {"mois", "--semaines", "--semaines"},
        {"mois", "--couleur"},
        {"mois", "--aujourdhui", "1582-12-31"},
        {"mois", longArg},
        {"--version", "x"},
        {"annee", "2001", "--region"},
        {"annee", "2001", "--region", "bretagne"},
        {"annee", "2001", "--region", "Alsace-Moselle"},
        {"annee", "2001", "--region", "reunion", "--region", "mayotte"},
        {"mois", "2026-12", "--region", "corse"},
        {"mois", "2026-12", "--couleur", "parfois"},
        {"mois", "2026-12", "--couleur=Toujours"},
        {"mois", "2026-12", "--couleur="},
        {"ecart", "2001-01-01", "2001-01-02", "--region", "reunion"},
        {"ecart", "aujourdhui", "demain"},
        {"bio", "Aujourdhui", "2001-01-01"},
        {"decale", "aujourd'hui", "3"},
        {"jour", "--aujourdhui", "aujourdhui"},
        {"--region", "alsace-moselle"},
        {"--tsv"},
        {"--region", "alsace-moselle", "inconnu", "2026"},
        {"--semaines", "annee", "2026"},
    };
    for (const Args& args : cases) {
        // Each argument is bracketed and cut to 40 bytes. The trace then names the failing case
        // without printing the long argument, and an empty argument still shows as [].
        std::string shown;
        for (const std::string& a : args)
            shown += "[" + a.substr(0, 40) + "]";
        SCOPED_TRACE(shown);
        // One run of the program, with its status, standard output and standard error gathered in
        // a CliRun.
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
        // The "\xff\xfe" and "\xc3\x28" cases reach the message through the quoted argument, so
        // the invalid bytes must be replaced there, not passed on.
        EXPECT_TRUE(IsUtf8(run.err)) << run.err;
        // Holds only if the quoted argument is shortened, as CliArgs.QuotedUserText checks: 40
        // characters and an ellipsis, never the 100 000 digits.
        EXPECT_LT(run.err.size(), 1000u);
        // The "\x1b[31m2001" case would otherwise reach the terminal as a colour sequence.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        // rfind with position 0 can only match at the start, so this is a starts-with test on the
        // program's prefix.
        EXPECT_EQ(run.err.rfind("calendrier-cli : ", 0), 0u) << run.err;
    }
}

TEST(CalendrierCli, Messages)
{
    // The bounds differ by command: annee accepts years 1582 to 5001, while jour and mois keep to
    // 1583–5000. An argument that is not UTF-8 is quoted as "?", one per bad byte.
    const struct {
        Args args;
        std::string_view message;
    } cases[] = {
        {{"annee", "1581"}, "calendrier-cli : l'année « 1581 » n'est pas comprise entre 1582 et 5001.\n"},
        {{"annee", "20a1"}, "calendrier-cli : l'année « 20a1 » n'est pas un nombre entier.\n"},
        {{"inconnu"}, "calendrier-cli : commande inconnue : « inconnu ».\n"},
        {{"jour", "31/02/2001"}, "calendrier-cli : la date « 31/02/2001 » n'existe pas.\n"},
        {{"jour", "5001-01-01"},
         "calendrier-cli : la date « 5001-01-01 » n'est pas comprise entre le 1er janvier 1583 et "
         "le 31 décembre 5000.\n"},
        {{"jour", "\xff"}, "calendrier-cli : la date « ? » n'est pas de la forme AAAA-MM-JJ ou JJ/MM/AAAA.\n"},
        {{"mois", "2026-13"}, "calendrier-cli : le mois « 13 » n'est pas entre 1 et 12.\n"},
        {{"mois", "5001-01"}, "calendrier-cli : l'année « 5001 » n'est pas comprise entre 1583 et 5000.\n"},
        {{"mois", "2026-12", "2027-01"},
         "calendrier-cli : mois attend au plus un mois (AAAA-MM) ou une année (AAAA).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunCli(c.args);
        // Only the first line is compared. If no newline were written, find gives npos and npos +
        // 1 wraps to 0, so the empty substring fails the comparison instead of matching.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message);
    }
}

// --region on the six commands that show holidays: a key of a region adds its holidays,
// "metropole" is the same as no option, and any other key is refused with the list of the
// keys.
TEST(CalendrierCli, RegionOption)
{
    // Each case is a command whose output changes under Alsace-Moselle. Good Friday ("VEND.
    // SAINT", 3 April 2026) and St Stephen's day ("ST ÉTIENNE", 26 December) appear in the
    // listings. The stats line reads 10 only with the region.
    const struct {
        Args args;
        std::string_view regional;  // what Alsace-Moselle adds to the output
    } cases[] = {
        {{"annee", "2026", "--aujourdhui", "2026-12-13"}, "VEND. SAINT\n"},
        {{"annee", "2026", "--tsv", "--aujourdhui", "2026-12-13"}, "\tST ÉTIENNE\n"},  // its R line
        {{"jour", "2026-12-26"}, "ST ÉTIENNE\nÉtienne\nMarques : jour de repos\n"},
        {{"mois", "2026-04", "--aujourdhui", "2026-12-13"}, "  Vendredi 3 Avril        Vendredi saint (jour férié)\n"},
        {{"stats", "2026"}, "Jours fériés (non w-e)  10\n"},
        {{"liste", "Jours fériés (non w-e)", "2026-04"}, "\tVEND. SAINT\t"},
        {{"ics", "2026-12", "--quoi", "feries", "--aujourdhui", "2026-12-13"}, "SUMMARY:Saint-Étienne\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Three runs per case: without the option, with "metropole", and with "alsace-moselle";
        // then a fourth with an unknown key.
        const CliRun mainland = RunCli(c.args);
        Args withKey = c.args;
        withKey.insert(withKey.end(), {"--region", "metropole"});
        const CliRun named = RunCli(withKey);
        EXPECT_EQ(named.status, ExitSuccess);
        EXPECT_EQ(named.out, mainland.out);
        // The fragment must be absent from the mainland output, otherwise the regional check below
        // would pass without showing anything added.
        EXPECT_EQ(mainland.out.find(c.regional), std::string::npos);

        Args alsace = c.args;
        alsace.insert(alsace.end(), {"--region", "alsace-moselle"});
        const CliRun regional = RunCli(alsace);
        EXPECT_EQ(regional.status, ExitSuccess);
        EXPECT_EQ(regional.err, "");
        EXPECT_NE(regional.out.find(c.regional), std::string::npos) << regional.out;

        // "corse" is refused on every command that takes --region. The message lists all seven
        // keys in this order, "metropole" first.
        Args bad = c.args;
        bad.insert(bad.end(), {"--region", "corse"});
        const CliRun refused = RunCli(bad);
        EXPECT_EQ(refused.status, ExitUsage);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1),
                  "calendrier-cli : --region : région inconnue « corse » ; les régions sont : metropole, "
                  "alsace-moselle, guadeloupe, martinique, guyane, reunion, mayotte.\n");
    }
    // The help of a command that takes --region shows it both in the synopsis and in the
    // explanation.
    const CliRun help = RunCli({"stats", "--help"});
    EXPECT_NE(help.out.find("[--region R]"), std::string::npos);
    EXPECT_NE(help.out.find("--region R montre les jours fériés de la région R"), std::string::npos);
}

// Output that cannot be written is a failure, not a success.
TEST(CalendrierCli, UnwritableOutput)
{
    // /dev/full refuses every write, and the expected message shows that it is standard output
    // that failed here.
    const CliRun run = RunCli({"annee", "2001", "--tsv"}, "/dev/full");
    // Status 1 and not ExitUsage: the command line was right, only the writing failed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "calendrier-cli : impossible d'écrire sur la sortie standard.\n");
}

TEST(CalendrierCli, Help)
{
    // Three spellings of the general help: two options and the French command word.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"aide"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, ExitSuccess);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("Utilisation : calendrier-cli [OPTIONS] COMMANDE"), std::string::npos);
        EXPECT_NE(run.out.find("  annee AAAA [AAAA2] [--tsv] [--aujourdhui AAAA-MM-JJ]"), std::string::npos);
        EXPECT_NE(run.out.find("  jour [DATE]"), std::string::npos);
        EXPECT_NE(run.out.find("  mois [AAAA-MM | AAAA] [--semaines]"), std::string::npos);
        EXPECT_TRUE(IsUtf8(run.out));
    }
    // A command followed by --help gives that command's own usage, from its first byte.
    const CliRun annee = RunCli({"annee", "--help"});
    EXPECT_EQ(annee.status, ExitSuccess);
    EXPECT_EQ(annee.out.rfind("Utilisation : calendrier-cli annee AAAA", 0), 0u);
}

// The ics command runs in calendrier-ics, which calendrier-cli starts in its place: the
// same output, messages and exit status as the command's own; its help needs no helper.
TEST(CalendrierCli, IcsIsHandedOverToItsOwnProgram)
{
    // The ics output starts a calendar with CRLF line ends, as the iCalendar format has them.
    // Spring appears in the seasons of 2001.
    const CliRun seasons = RunCli({"ics", "2001", "--quoi", "saisons", "--aujourdhui", "2001-04-15"});
    EXPECT_EQ(seasons.status, ExitSuccess);
    EXPECT_EQ(seasons.err, "");
    EXPECT_EQ(seasons.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(seasons.out.find("SUMMARY:Printemps"), std::string::npos);

    // The helper's refusal keeps the usage status and speaks under calendrier-cli's name, as if
    // the command had run in place.
    const CliRun refused = RunCli({"ics", "2001", "--quoi", "marees"});
    EXPECT_EQ(refused.status, ExitUsage);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.rfind("calendrier-cli : --quoi : type inconnu", 0), 0u) << refused.err;

    const CliRun help = RunCli({"ics", "--help"});
    EXPECT_EQ(help.out.rfind("Utilisation : calendrier-cli ics PERIODE", 0), 0u);

    // Started on its own, calendrier-ics names itself.
    const std::filesystem::path ics = std::filesystem::path(CALENDRIER_CLI).parent_path() / "calendrier-ics";
    // calendrier-ics is looked for in the folder of the built calendrier-cli, whose path comes in
    // as CALENDRIER_CLI. Started directly it names itself, and calendrier-cli names itself too.
    const CliRun version = RunProgram(ics, {"--version"});
    EXPECT_EQ(version.status, ExitSuccess);
    EXPECT_EQ(version.out.rfind("calendrier-ics ", 0), 0u) << version.out;
    EXPECT_EQ(RunCli({"--version"}).out.rfind("calendrier-cli ", 0), 0u);
}

// Easter Sunday and Whit Sunday are feasts, not public holidays; a region's holiday on
// Whit Sunday (Guadeloupe, 27 May 2007) is that day's holiday.
TEST(CalendrierCli, PublicHolidaysAreTheElevenOfTheLaw)
{
    // Collects each all-day DTSTART date. The marker is 19 characters long, so
    // "DTSTART;VALUE=DATE:20270101" yields "20270101". The next search starts one byte further on,
    // so each event is counted once.
    const auto holidayDays = [](const std::string& ics) {
        std::vector<std::string> days;
        for (std::size_t at = ics.find("DTSTART;VALUE=DATE:"); at != std::string::npos;
             at = ics.find("DTSTART;VALUE=DATE:", at + 1))
            days.push_back(ics.substr(at + 19, 8));
        return days;
    };
    // The eleven holidays of 2027 in date order. Easter Monday 20270329 and Whit Monday 20270517
    // are there; the Sundays before them are not.
    const CliRun mainland = RunCli({"ics", "2027", "--quoi", "feries", "--aujourdhui", "2027-01-01"});
    EXPECT_EQ(holidayDays(mainland.out),
              (std::vector<std::string>{"20270101", "20270329", "20270501", "20270506", "20270508", "20270517",
                                        "20270714", "20270815", "20271101", "20271111", "20271225"}));
    // DTEND is the day after DTSTART, so the abolition of slavery covers 27 May alone. No
    // Pentecôte event appears, since Whit Sunday is a feast and not a holiday.
    const CliRun guadeloupe =
        RunCli({"ics", "2007", "--quoi", "feries", "--region", "guadeloupe", "--aujourdhui", "2007-01-01"});
    EXPECT_NE(guadeloupe.out.find("DTSTART;VALUE=DATE:20070527\r\nDTEND;VALUE=DATE:20070528\r\n"
                                  "SUMMARY:Abolition de l'esclavage\r\n"),
              std::string::npos)
        << guadeloupe.out;
    EXPECT_EQ(guadeloupe.out.find("SUMMARY:Pentecôte"), std::string::npos);

    // In mois the same two days appear with their kind: the Sunday as "(fête)", the Monday as
    // "(jour férié)".
    const CliRun may = RunCli({"mois", "2027-05", "--aujourdhui", "2027-01-01"});
    EXPECT_NE(may.out.find("  Dimanche 16 Mai         Pentecôte (fête)\n"), std::string::npos) << may.out;
    EXPECT_NE(may.out.find("  Lundi 17 Mai            Lundi de Pentecôte (jour férié)\n"), std::string::npos);
}

// calendrier-cli copied alone: the other commands work, ics says what is missing.
TEST(CalendrierCli, IcsWithoutItsProgramSaysSo)
{
    // Only the binary is copied, so its new folder holds no calendrier-ics.
    const ScratchFolder folder("calendrier-cli-alone");
    const std::filesystem::path alone = folder / "calendrier-cli";
    std::filesystem::copy_file(CALENDRIER_CLI, alone);

    EXPECT_EQ(RunProgram(alone, {"jour", "2001-04-15"}).status, ExitSuccess);
    const CliRun ics = RunProgram(alone, {"ics", "2001"});
    // Status 1 rather than ExitUsage: the command line is right, the installation lacks the
    // helper.
    EXPECT_EQ(ics.status, 1);
    EXPECT_EQ(ics.out, "");
    EXPECT_EQ(ics.err.rfind("calendrier-cli : la commande ics n'est pas installée (calendrier-ics absent de ", 0), 0u)
        << ics.err;
}

// The general help and each command's fit a terminal of 80 columns.
TEST(CalendrierCli, HelpFitsEightyColumns)
{
    // The command names are read from the general help itself, so that a new command's help is
    // checked without editing this test.
    const CliRun help = RunCli({"--help"});
    std::vector<Args> runs{{"--help"}};
    std::istringstream commands(help.out);
    for (std::string line; std::getline(commands, line);) {
        // "  annee AAAA ...": a command's first line.
        if (line.size() > 2 && line.starts_with("  ") && line[2] >= 'a' && line[2] <= 'z')
            runs.push_back({line.substr(2, line.find(' ', 2) - 2), "--help"});
    }
    // The general help plus more than ten commands. A change of layout that hides the command
    // lines from the filter above fails here instead of checking almost nothing.
    ASSERT_GT(runs.size(), 10u) << help.out;
    for (const Args& args : runs) {
        SCOPED_TRACE(args.front());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, ExitSuccess);
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(Utf8CharCount(line), 80u) << line;
    }
    // A synopsis too long for one line goes on under the command, its options whole.
    EXPECT_NE(help.out.find("  ics PERIODE [--quoi TYPES] [--sortie FICHIER] [--aujourdhui AAAA-MM-JJ]\n"
                            "        [--region R]\n"),
              std::string::npos)
        << help.out;
    EXPECT_EQ(RunCli({"liste", "--help"}).out.rfind("Utilisation : calendrier-cli liste CATEGORIE PERIODE "
                                                    "[--tri COLONNE] [--desc]\n      [--export FORME] [--region R]\n",
                                                    0),
              0u);
}

// mois: each particular day's first event beside its date, the others on the lines below
// in the same column, so that every line fits 80 columns, in every region (Guadeloupe,
// May 2007: the abolition of slavery on Whit Sunday, a holiday in bold red).
TEST(CalendrierCli, MoisDayLinesFitEightyColumns)
{
    // The second event of 27 May starts in column 26. "  Dimanche 27 Mai" is 17 characters, then
    // nine spaces, so the continuation line is 26 spaces.
    const CliRun may = RunCli({"mois", "2007-05", "--region", "guadeloupe", "--aujourdhui", "2007-01-01"});
    EXPECT_NE(may.out.find("\n  Dimanche 27 Mai         Abolition de l'esclavage (jour férié)\n"
                           "                          Pentecôte (fête)\n"
                           "  Lundi 28 Mai            Lundi de Pentecôte (jour férié)\n"),
              std::string::npos)
        << may.out;
    // With colour forced, the holiday's number is wrapped in bold red and a reset. It sits at the
    // end of its week's row in the grid, "21" to "27".
    const CliRun styled = RunCli({"mois", "2007-05", "--region", "guadeloupe", "--couleur=toujours"});
    EXPECT_NE(styled.out.find("\n21 22 23 24 25 26 \033[1;31m27\033[0m\n"), std::string::npos) << styled.out;

    // Seven regions over six months: 42 runs, each line of each within 80 columns.
    for (const char* region : {"metropole", "alsace-moselle", "guadeloupe", "martinique", "guyane", "reunion", "mayotte"}) {
        for (const char* month : {"2007-05", "2012-05", "2019-06", "2026-04", "2026-12", "2027-05"}) {
            SCOPED_TRACE(std::string(region) + " " + month);
            const CliRun run = RunCli({"mois", month, "--region", region, "--aujourdhui", "2007-01-01"});
            ASSERT_EQ(run.status, ExitSuccess) << run.err;
            std::istringstream lines(run.out);
            for (std::string line; std::getline(lines, line);)
                EXPECT_LE(Utf8CharCount(line), 80u) << line;
        }
    }
}

// Options may come before the command, in either form; they mean what they mean after it.
TEST(CalendrierCli, OptionsBeforeTheCommand)
{
    // The "--" case ends the options, so "-1a" is read as a shift and not as an option. "--region
    // reunion --help" gives the general help unchanged.
    const struct {
        Args before;
        Args after;
    } cases[] = {
        {{"--region", "alsace-moselle", "annee", "2026"}, {"annee", "2026", "--region", "alsace-moselle"}},
        {{"--aujourdhui=2026-12-13", "--semaines", "mois", "2026-12"},
         {"mois", "2026-12", "--semaines", "--aujourdhui", "2026-12-13"}},
        {{"--couleur", "toujours", "mois", "2026-12", "--aujourdhui", "2026-12-13"},
         {"mois", "2026-12", "--aujourdhui", "2026-12-13", "--couleur=toujours"}},
        {{"--tsv", "annee", "2001"}, {"annee", "2001", "--tsv"}},
        {{"--tri", "Mois trié", "--desc", "liste", "Ponts", "2026"}, {"liste", "Ponts", "2026", "--tri", "Mois trié", "--desc"}},
        {{"--mode", "amj", "decale", "--", "2001-01-01", "-1a"}, {"decale", "2001-01-01", "--mode", "amj", "--", "-1a"}},
        {{"--quoi", "feries", "--region=guadeloupe", "ics", "2007", "--aujourdhui", "2007-01-01"},
         {"ics", "2007", "--quoi", "feries", "--region", "guadeloupe", "--aujourdhui", "2007-01-01"}},
        {{"--region", "reunion", "--help"}, {"--help"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.front());
        const CliRun before = RunCli(c.before);
        const CliRun after = RunCli(c.after);
        EXPECT_EQ(before.status, ExitSuccess) << before.err;
        EXPECT_EQ(before.err, "");
        EXPECT_FALSE(before.out.empty());
        // Same output on both sides. The separate and "=" forms of --aujourdhui, --couleur and
        // --region are also mixed across the cases.
        EXPECT_EQ(before.out, after.out);
    }
    // Equal outputs above would also hold if an early option were dropped on both sides, so this
    // check shows the region actually applies.
    EXPECT_NE(RunCli({"--region", "alsace-moselle", "annee", "2026"}).out.find("VEND. SAINT"), std::string::npos);
    const CliRun alone = RunCli({"--region", "alsace-moselle"});
    EXPECT_EQ(alone.err.substr(0, alone.err.find('\n')), "calendrier-cli : aucune commande après « --region ».");
    const CliRun unknown = RunCli({"--region", "alsace-moselle", "inconnu", "2026"});
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "calendrier-cli : commande inconnue : « inconnu ».");
}

// jour without a date shows today, as mois shows this month; "aujourdhui" stands for
// today's date in jour, ecart, decale and bio.
TEST(CalendrierCli, TodayWhereADateIsAsked)
{
    const struct {
        Args withToday;
        Args withDate;
    } cases[] = {
        {{"jour"}, {"jour", "2026-12-13"}},
        {{"jour", "aujourdhui", "--region", "reunion"}, {"jour", "2026-12-13", "--region", "reunion"}},
        {{"ecart", "aujourdhui", "2027-01-01"}, {"ecart", "2026-12-13", "2027-01-01"}},
        {{"ecart", "2000-01-01", "aujourdhui"}, {"ecart", "2000-01-01", "2026-12-13"}},
        {{"decale", "aujourdhui", "1a 2m 5j", "--mode", "amj"}, {"decale", "2026-12-13", "1a 2m 5j", "--mode", "amj"}},
        {{"bio", "1970-06-01", "aujourdhui"}, {"bio", "1970-06-01", "2026-12-13"}},
        {{"bio", "aujourdhui", "aujourdhui"}, {"bio", "2026-12-13", "2026-12-13"}},
    };
    for (const auto& c : cases) {
        // Both runs get the same --aujourdhui, so "aujourdhui" and the written date stand for the
        // same day, and the mois and jour defaults are fixed too.
        Args withToday = c.withToday, withDate = c.withDate;
        withToday.insert(withToday.end(), {"--aujourdhui", "2026-12-13"});
        withDate.insert(withDate.end(), {"--aujourdhui", "2026-12-13"});
        SCOPED_TRACE(c.withToday.front() + " " + c.withToday.back());
        const CliRun today = RunCli(withToday);
        EXPECT_EQ(today.status, ExitSuccess) << today.err;
        EXPECT_EQ(today.out, RunCli(withDate).out);
    }
    // The day's line, then its name on the next line.
    EXPECT_EQ(RunCli({"jour", "--aujourdhui", "2026-12-13"}).out.rfind("Dimanche 13 Décembre 2026\nLucie\n", 0), 0u);
    // From 13 December 2026 to 1 January 2027: 18 days to the end of December plus one, 19.
    EXPECT_EQ(RunCli({"ecart", "aujourdhui", "2027-01-01", "--aujourdhui", "2026-12-13"}).out.rfind("Écart en jours : 19\n", 0),
              0u);
}

TEST(CalendrierCli, BothDateFormsAndOptionForms)
{
    // ISO and day/month/year forms, separate and "=" option forms, and an unpadded month
    // ("2001-4-15") all give the same day sheet.
    const CliRun iso = RunCli({"jour", "2001-04-15", "--aujourdhui", "2001-04-15"});
    EXPECT_EQ(iso.status, ExitSuccess);
    EXPECT_EQ(RunCli({"jour", "15/04/2001", "--aujourdhui=15/04/2001"}).out, iso.out);
    EXPECT_EQ(RunCli({"jour", "--aujourdhui", "2001-04-15", "2001-4-15"}).out, iso.out);
}

// The range ends: 1582 and 5001 compute, as do the first and last days.
TEST(CalendrierCli, RangeEnds)
{
    // annee takes 1582 and 5001 whole, while jour stops at 1583-01-01 and 5000-12-31. The refusals
    // just outside these ends are cases of BadInputIsRefused.
    for (const Args& args : {Args{"annee", "1582", "--tsv"}, Args{"annee", "5001", "--tsv"},
                             Args{"annee", "1582"}, Args{"jour", "1583-01-01"},
                             Args{"jour", "5000-12-31"}}) {
        SCOPED_TRACE(args[1]);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, ExitSuccess);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(IsUtf8(run.out));
    }
    const CliRun first = RunCli({"annee", "1582", "--tsv"});
    // The first row of the first year is its 1 January.
    EXPECT_EQ(first.out.rfind("1582-01-01\t577815\t5\t", 0), 0u);
    const CliRun last = RunCli({"jour", "5000-12-31", "--aujourdhui", "2001-04-15"});
    EXPECT_EQ(last.out.rfind("Mercredi 31 Décembre 5000\n", 0), 0u);
}

// Each year of a range is computed on its own: slots of holidays that a year lacks hold
// no day, even after a year that had them.
TEST(CalendrierCli, EachYearAsIfFirst)
{
    // The range output is exactly the two single-year outputs joined, with --aujourdhui fixed so
    // that all three runs agree. An S row ends in an empty field when its slot holds no day that
    // year.
    const CliRun both = RunCli({"annee", "1917", "1918", "--tsv", "--aujourdhui", "2001-04-15"});
    const CliRun y1917 = RunCli({"annee", "1917", "--tsv", "--aujourdhui", "2001-04-15"});
    const CliRun y1918 = RunCli({"annee", "1918", "--tsv", "--aujourdhui", "2001-04-15"});
    ASSERT_EQ(both.status, ExitSuccess);
    EXPECT_EQ(both.out, y1917.out + y1918.out);
    EXPECT_NE(y1917.out.find("\nS\t25\t\n"), std::string::npos);   // no armistice yet
    EXPECT_NE(y1918.out.find("\nS\t23\t\n"), std::string::npos);   // no 8 May yet
    EXPECT_NE(y1918.out.find("\nS\t25\t700850\n"), std::string::npos);  // 11 November 1918
}

TEST(CalendrierCli, TsvShape)
{
    const CliRun run = RunCli({"annee", "2000", "2001", "--tsv"});
    ASSERT_EQ(run.status, ExitSuccess);
    std::istringstream lines(run.out);
    std::string line;
    int days = 0, special = 0, computus = 0;
    while (std::getline(lines, line)) {
        // The field count is the tab count plus one: 3 for S rows, 7 for C rows, 12 for day rows.
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        if (line.starts_with("S\t")) {
            EXPECT_EQ(tabs, 2) << line;
            ++special;
        } else if (line.starts_with("C\t")) {
            EXPECT_EQ(tabs, 6) << line;
            ++computus;
        } else {
            EXPECT_EQ(tabs, 11) << line;
            ++days;
        }
    }
    // 2000 is a leap year (divisible by 400), 2001 is not.
    EXPECT_EQ(days, 366 + 365);
    // 29 S rows and one C row for each year, whether or not their slots hold a day.
    EXPECT_EQ(special, 2 * 29);
    EXPECT_EQ(computus, 2);
    EXPECT_NE(run.out.find("\nC\t6\t24\t21\t8\t730599\tBA\n"), std::string::npos);
    // 730956 is the day number that ParseDate gives 15 April 2001 in CliArgs.Dates below.
    EXPECT_NE(run.out.find("\nC\t7\t5\t22\t9\t730956\tG\n"), std::string::npos);
}

TEST(CliArgs, Dates)
{
    // Both forms, unpadded fields, the range's first and last days, and the leap rule: 29 February
    // 2000 exists, 29 February 1900 does not. Stray signs, spaces and trailing bytes are also
    // covered. 2001-04-15 is 730956 and 2001-4-5 is ten days earlier, 730946.
    const struct {
        std::string_view text;
        DayNumber expected;  // 0: refused
    } cases[] = {
        {"2001-04-15", 730956}, {"15/04/2001", 730956}, {"2001-4-5", 730946}, {"5/4/2001", 730946},
        {"1583-01-01", FirstDayNumber}, {"31/12/5000", LastDayNumber}, {"29/02/2000", 730545},
        {"1582-12-31", 0}, {"5001-01-01", 0}, {"29/02/1900", 0}, {"2001-04-31", 0},
        {"2001-04-15 ", 0}, {"+2001-04-15", 0}, {"2001-+4-15", 0}, {"2001-04-15-", 0},
        {"", 0}, {"-", 0}, {"//", 0}, {"1/1/-583", 0}, {"2001-04-1\xc3\xa9", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<DayNumber> n = ParseDate(c.text, error);
        EXPECT_EQ(n.value_or(0), c.expected);
        // An error message is set exactly when the date is refused.
        EXPECT_EQ(error.empty(), c.expected != 0) << error;
    }
}

// The calendar a command shows comes from its options and the clock it is handed: today
// from --aujourdhui (noon of that day) or the clock, the region from --region or the
// mainland, the place from --lieu or the region's; the first option refused says why.
TEST(CliArgs, CalendarFromTheOptionsAndTheClock)
{
    // A clock fixed at 8:30:05 on 13 December 2026 stands in for today in every case without
    // --aujourdhui.
    const FixedClock clock(LocalDateTime{2026, 12, 13, 8, 30, 5});
    const OptionSpec options[] = {TodayOption, RegionOption, PlaceOption};
    // A named place and typed coordinates are looked up here and dereferenced, so both keys must
    // parse.
    const Place brest = *PlaceOfKey("brest");
    const Place typed = *PlaceOfKey("16.3,-61.8");
    const struct {
        const char* rule;
        std::vector<std::string_view> args;
        std::optional<CalendarContext> expected;
        std::string_view message;  // beginning of the refusal
    } cases[] = {
        {"no option: the clock's date, the mainland", {}, CalendarContext{Region::Metropole, {13, 12, 2026}}, ""},
        {"--aujourdhui", {"--aujourdhui", "2001-04-15"}, CalendarContext{Region::Metropole, {15, 4, 2001}}, ""},
        {"--region, and its place", {"--region", "guadeloupe"},
         CalendarContext{Region::Guadeloupe, {13, 12, 2026}, DefaultPlaceOf(Region::Guadeloupe)}, ""},
        {"both", {"--region", "mayotte", "--aujourdhui", "15/04/2001"},
         CalendarContext{Region::Mayotte, {15, 4, 2001}, DefaultPlaceOf(Region::Mayotte)}, ""},
        {"--lieu", {"--lieu", "brest"}, CalendarContext{Region::Metropole, {13, 12, 2026}, brest}, ""},
        {"--lieu typed, beside a region", {"--region", "guadeloupe", "--lieu", "16.3,-61.8"},
         CalendarContext{Region::Guadeloupe, {13, 12, 2026}, typed}, ""},
        {"an unknown place", {"--lieu", "londres"}, std::nullopt, "--lieu : lieu inconnu « londres »"},
        {"coordinates out of range", {"--lieu", "48.86,200"}, std::nullopt, "--lieu : lieu inconnu"},
        {"a bad date", {"--aujourdhui", "2001-02-30"}, std::nullopt, "--aujourdhui : la date"},
        {"an unknown region", {"--region", "corse"}, std::nullopt, "--region : région inconnue"},
        {"both bad: the date first", {"--region", "corse", "--aujourdhui", "x"}, std::nullopt,
         "--aujourdhui : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        std::string error;
        // Every case parses: the refusals come from ReadCalendar reading the values, not from
        // ParseArguments.
        const std::optional<ParsedArguments> parsed = ParseArguments(c.args, options, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(ReadCalendar(*parsed, clock, error), c.expected);
        // Only the message's beginning is compared. For accepted cases the expected text is empty,
        // so this prefix check passes whatever error holds.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message);
    }
    // The instant of --aujourdhui is noon of its day; without it, the clock's.
    std::string error;
    // The error string is reused from call to call. value() throws if ReadNow gives nothing, which
    // ends the test.
    const std::string_view today[] = {"--aujourdhui", "2001-04-15"};
    const LocalDateTime noon = ReadNow(*ParseArguments(today, options, error), clock, error).value();
    EXPECT_EQ((std::array{noon.year, noon.month, noon.day, noon.hour, noon.minute, noon.second}),
              (std::array{2001, 4, 15, 12, 0, 0}));
    const LocalDateTime now = ReadNow(*ParseArguments({}, options, error), clock, error).value();
    EXPECT_EQ((std::array{now.hour, now.minute, now.second}), (std::array{8, 30, 5}));
}

TEST(CliArgs, Integers)
{
    std::string error;
    // The largest signed 64-bit value is accepted and the next one is refused, so overflow is
    // caught rather than wrapped.
    EXPECT_EQ(ParseInteger("9223372036854775807", 0, 9223372036854775807LL, "n", error),
              9223372036854775807LL);
    EXPECT_FALSE(ParseInteger("9223372036854775808", 0, 9223372036854775807LL, "n", error));
    EXPECT_EQ(ParseInteger("-12", -20, 20, "n", error), -12);
    // A sign alone, a doubled sign and exponent notation are all refused, though strtoll-like
    // readers would take a prefix.
    EXPECT_FALSE(ParseInteger("-", -20, 20, "n", error));
    EXPECT_FALSE(ParseInteger("--1", -20, 20, "n", error));
    EXPECT_FALSE(ParseInteger("1e3", 0, 5000, "n", error));
    EXPECT_FALSE(ParseInteger("13", 1, 12, "le mois", error));
    // The range refusal's form: the field's name, the text quoted, then both bounds.
    EXPECT_EQ(error, "le mois « 13 » n'est pas entre 1 et 12.");
    // Leading zeros are accepted in a year.
    EXPECT_EQ(ParseYear("02001", 1582, 5001, error), 2001);
}

TEST(CliArgs, QuotedUserText)
{
    // Guillemets with a space inside each.
    EXPECT_EQ(Quoted("Noël"), "« Noël »");
    EXPECT_EQ(Quoted("a\xff" "b"), "« a?b »");
    EXPECT_EQ(Quoted("\xed\xa0\x80"), "« ??? »");  // a UTF-16 surrogate is not UTF-8
    EXPECT_EQ(Quoted("\xc0\xaf"), "« ?? »");       // overlong "/"
    EXPECT_EQ(Quoted("a\nb\tc"), "« a?b?c »");
    // Forty characters pass whole; the 41st is replaced by one ellipsis.
    EXPECT_EQ(Quoted(std::string(41, 'x')), "« " + std::string(40, 'x') + "… »");
    EXPECT_EQ(Quoted(std::string(40, 'x')), "« " + std::string(40, 'x') + " »");
}

// A path in a message is whole, however long, and as safe as any user text.
TEST(CliArgs, QuotedPathIsNeverCut)
{
    // 77 characters, far over Quoted's 40, kept whole; bad bytes and the newline still become "?".
    const std::string folder = "/tmp/" + std::string(60, 'd');
    EXPECT_EQ(QuotedPath(folder + "/prenoms.txt"), "« " + folder + "/prenoms.txt »");
    EXPECT_EQ(QuotedPath("/tmp/a\nb\xff/prenoms.txt"), "« /tmp/a?b?/prenoms.txt »");
}

TEST(CliArgs, Options)
{
    // --tsv, declared with false, takes no value: the argument after it is read as the next
    // option, and "2002" after the --aujourdhui value is a positional.
    const OptionSpec options[] = {{"--tsv", false}, TodayOption};
    std::string error;
    const std::string_view args[] = {"2001", "--tsv", "--aujourdhui", "2001-04-15", "2002"};
    const std::optional<ParsedArguments> parsed = ParseArguments(args, options, error);
    ASSERT_TRUE(parsed);
    // Positionals keep their order with the options taken out from between them.
    EXPECT_EQ(parsed->positionals, (std::vector<std::string_view>{"2001", "2002"}));
    EXPECT_TRUE(parsed->has("--tsv"));
    EXPECT_EQ(parsed->value("--aujourdhui"), "2001-04-15");
    EXPECT_FALSE(parsed->has("--autre"));
    // A lone "-" is not an option; it stays a positional.
    const std::string_view dash[] = {"-"};
    EXPECT_EQ(ParseArguments(dash, options, error)->positionals.size(), 1u);
}

} // namespace
