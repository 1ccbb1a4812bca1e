// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_cli.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Expected differences worked out by hand: 15 April 2001 to 20 June 2002 is 365 + 66 =
// 431 days, 61 weeks and 4 days; back to 10 February 2001 it is 64 days.
TEST(DayCommands, Ecart)
{
    // Each row checks the three renderings at once: 431 = 61 × 7 + 4 and 64 = 9 × 7 + 1; a
    // negative gap puts "- " before the years-months-days and weeks forms but not before the day
    // count.
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"ecart", "2001-04-15", "20/06/2002"},
         "Écart en jours : 431\nÉcart en a, m et j : 1a 2m 5j\nÉcart en sem, j : 61s 4j\n"},
        {{"ecart", "2001-04-15", "2001-02-10"},
         "Écart en jours : -64\nÉcart en a, m et j : - 0a 2m 5j\nÉcart en sem, j : - 9s 1j\n"},
        {{"ecart", "2001-01-31", "2001-03-01"},
         "Écart en jours : 29\nÉcart en a, m et j : 0a 1m 1j\nÉcart en sem, j : 4s 1j\n"},
        {{"ecart", "2001-04-15", "2001-04-15"},
         "Écart en jours : 0\nÉcart en a, m et j : 0a 0m 0j\nÉcart en sem, j : 0s 0j\n"},
        {{"ecart", "1583-01-01", "5000-12-31"},
         "Écart en jours : 1248398\nÉcart en a, m et j : 3417a 11m 30j\n"
         "Écart en sem, j : 178342s 4j\n"},
    };
    for (const auto& c : cases) {
        // The second date labels the row, since every row starts from its own first date.
        SCOPED_TRACE(c.args[2]);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// Unlike the ecart check, this loop does not check standard error.
TEST(DayCommands, Decale)
{
    // Adding one month to 31 January lands on 3 March here, while ecart counts 31 January to 1
    // March as 1m 1j, so the two commands are not exact inverses at month ends; the rows "- 0a 2m
    // 5j" and 1248398 do undo ecart's second and last rows. "3.5" moves four days and "2,5" two,
    // and "-" or an empty offset moves none. In weeks mode the sign covers the whole gap: "-5s 3j"
    // is 38 days back, 15 April to 8 March.
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"decale", "2001-04-15", "10"}, "Mercredi 25 Avril 2001 (2001-04-25)\n"},
        {{"decale", "2001-04-15", "-10"}, "Jeudi 5 Avril 2001 (2001-04-05)\n"},
        {{"decale", "2001-04-15", "3.5"}, "Jeudi 19 Avril 2001 (2001-04-19)\n"},
        {{"decale", "2001-04-15", "2,5"}, "Mardi 17 Avril 2001 (2001-04-17)\n"},
        {{"decale", "2001-04-15", "-"}, "Dimanche 15 Avril 2001 (2001-04-15)\n"},
        {{"decale", "2001-04-15", ""}, "Dimanche 15 Avril 2001 (2001-04-15)\n"},
        {{"decale", "2001-01-31", "0a 1m 0j", "--mode", "amj"}, "Samedi 3 Mars 2001 (2001-03-03)\n"},
        {{"decale", "2001-01-31", "-0a 1m 0j", "--mode", "amj"},
         "Dimanche 31 Décembre 2000 (2000-12-31)\n"},
        {{"decale", "--mode=amj", "2001-04-15", "- 0a 2m 5j"},
         "Samedi 10 Février 2001 (2001-02-10)\n"},
        {{"decale", "2001-04-15", "5s 3j", "--mode", "semaines"},
         "Mercredi 23 Mai 2001 (2001-05-23)\n"},
        {{"decale", "2001-04-15", "--mode", "semaines", "--", "-5s 3j"},
         "Jeudi 8 Mars 2001 (2001-03-08)\n"},
        {{"decale", "1583-01-01", "1248398"}, "Mercredi 31 Décembre 5000 (5000-12-31)\n"},
    };
    for (const auto& c : cases) {
        // The first and last arguments label the row, because options may come after the offset.
        SCOPED_TRACE(c.args[2] + " " + c.args.back());
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// The values of sin(rate x days) for the rates 0.1904, 0.2244 and 0.27318, by hand.
TEST(DayCommands, Bio)
{
    // One week on, 0.1904 × 7 ≈ 1.333 gives sin ≈ 0.97 for the intellectual cycle and 0.2244 × 7 ≈
    // 1.571, about π/2, gives the emotive 100; the average is the mean of the three.
    const CliRun week = RunCli({"bio", "2001-04-15", "2001-04-22"});
    EXPECT_EQ(week.status, 0);
    EXPECT_EQ(week.out, "Cycle intellectuel : 97\n"
                        "Cycle émotif :       100\n"
                        "Cycle physique :     94\n"
                        "Moyenne :            97\n");
    // Ten days before birth every sine is negative; the physical sin(−2.7318) ≈ −0.398 shows as
    // −40, so values are rounded to the nearest, not cut.
    const CliRun before = RunCli({"bio", "15/04/2001", "05/04/2001"});
    EXPECT_EQ(before.out, "Cycle intellectuel : -94\n"
                          "Cycle émotif :       -78\n"
                          "Cycle physique :     -40\n"
                          "Moyenne :            -71\n");
    // On the day of birth every sine is sin(0), so all four lines read 0.
    const CliRun birth = RunCli({"bio", "2001-04-15", "2001-04-15"});
    EXPECT_EQ(birth.out, "Cycle intellectuel : 0\n"
                         "Cycle émotif :       0\n"
                         "Cycle physique :     0\n"
                         "Moyenne :            0\n");
}

// A year's table: a heading for each month and a line for each day, Paris' sunrise at its
// latest in the first days of January and its earliest in mid-June (PyEphem: 8:44:03,
// 17:04:27; 5:46:29, 21:56:43; 8:44:02, 17:03:15).
TEST(DayCommands, SoleilGivesEachDayOfTheYear)
{
    const CliRun run = RunCli({"soleil", "2026"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The first month's heading, its column line and its first day must come together, in this
    // order.
    EXPECT_NE(run.out.find("Soleil à Paris, janvier 2026 (heure légale)\n"
                           "  Jour                  Lever     Coucher   Durée du jour\n"
                           "  Jeudi 1 Janvier       8 h 44    17 h 04   8 h 20\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("  Mercredi 17 Juin      5 h 46    21 h 57   16 h 10\n"), std::string::npos);
    EXPECT_NE(run.out.find("  Jeudi 31 Décembre     8 h 44    17 h 03   8 h 19\n"), std::string::npos);
    // The December heading is also the last "Soleil à " in the text, so no month follows December.
    EXPECT_EQ(run.out.find("Soleil à Paris, décembre 2026"), run.out.rfind("Soleil à "));
}

// Where the legal time begins within a month, the table says so at that day.
TEST(DayCommands, SoleilMarksTheStartOfTheLegalTime)
{
    const CliRun run = RunCli({"soleil", "1891-03"});
    ASSERT_EQ(run.status, 0) << run.err;
    // March 1891 starts in local mean time, which the heading names for the whole month.
    EXPECT_NE(run.out.find("Soleil à Paris, mars 1891 (temps moyen local)\n"), std::string::npos);
    // The marker line falls between 15 and 16 March, so legal time begins on the 16th.
    EXPECT_NE(run.out.find("  Dimanche 15 Mars      6 h 14    18 h 05   11 h 50\n"
                           "  (à partir d'ici : heure légale)\n"
                           "  Lundi 16 Mars         6 h 12    18 h 06   11 h 54\n"),
              std::string::npos);
}

TEST(DayCommands, BadInputIsRefused)
{
    const struct {
        Args args;
        // Only the first line is searched, so a later line of standard error cannot make a row
        // pass.
        std::string message;  // the first line on standard error
    } cases[] = {
        {{"ecart", "2001-04-15"}, "ecart attend deux dates"},
        {{"ecart", "2001-04-15", "5001-01-01"}, "n'est pas comprise entre"},
        {{"ecart", "2001-04-15", "2001-04-16", "--mode", "amj"}, "option inconnue"},
        {{"decale", "2001-04-15"}, "decale attend la date de référence et un écart"},
        {{"decale", "2001-04-15", "1a"}, "écart invalide pour le mode jours : « 1a »"},
        {{"decale", "2001-04-15", "1095623"}, "le jour visé sort des années 1583 à 5000."},
        {{"decale", "2001-04-15", "-99999999999999999999999"}, "le jour visé sort des années"},
        {{"decale", "2001-04-15", std::string(100000, '9')}, "le jour visé sort des années"},
        {{"decale", "2001-04-15", "1a 1a", "--mode", "amj"}, "écart invalide pour le mode amj"},
        {{"decale", "2001-04-15", "5 s", "--mode", "semaines"}, "écart invalide pour le mode semaines"},
        {{"decale", "2001-04-15", "4294967297s", "--mode", "semaines"}, "hors des années 1583 à 5000"},
        {{"decale", "1583-01-01", "-1j", "--mode", "amj"}, "hors des années 1583 à 5000"},
        {{"decale", "2001-04-15", "1", "--mode", "lune"}, "mode inconnu : « lune »"},
        {{"decale", "2001-04-15", "1", "--mode"}, "l'option --mode attend une valeur"},
        {{"decale", "2001-04-15", "\xff\xfe", "--mode", "amj"}, "« ?? »"},
        {{"bio", "2001-04-15"}, "bio attend deux dates"},
        {{"bio", "1582-12-31", "2001-04-15"}, "n'est pas comprise entre"},
        {{"soleil", "2026-13"}, "mois"},
        {{"soleil", "2026", "2027"}, "soleil attend au plus un mois"},
        {{"soleil", "1582"}, "1583"},
        {{"soleil", "2026", "--lieu", "48.86"}, "--lieu : lieu inconnu « 48.86 »"},
        {{"jour", "2026-06-21", "--lieu", "PARIS"}, "--lieu : lieu inconnu « PARIS »"},
        {{"jour", "2026-06-21", "--lieu"}, "--lieu attend une valeur"},
    };
    // "4294967297s" is 2^32 + 1 weeks, which would read as one week if the count were cut to 32
    // bits; the very long and very negative offsets test counts far past any integer type.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // find returns npos when there is no newline, and substr then keeps the whole text.
        EXPECT_NE(run.err.substr(0, run.err.find('\n')).find(c.message), std::string::npos)
            << run.err;
        EXPECT_TRUE(IsUtf8(run.err));
    }
}

} // namespace
