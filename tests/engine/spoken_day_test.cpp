// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/spoken_day.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

namespace {

class SpokenDayTest : public testing::Test {
protected:
};

constexpr CalendarContext Today17April2001{Region::Metropole, {17, 4, 2001}};

// Each row: a rule of the sentence, the day, and what is said. Feasts, holidays and
// phases are those of the published tables (Easter 2001 on 15 April, Ascension 2008 on
// 1 May, the last quarter of 15 April 2001 at 15 h 31 UT, shown an hour later).
TEST_F(SpokenDayTest, SaysTheDateAndWhatTheDayIs)
{
    const struct {
        const char* rule;
        int day, month, year;
        const char* spoken;
    } cases[] = {
        {"holiday, saint, rest day, phase", 15, 4, 2001,
         "dimanche 15 avril 2001, Pâques, Paterne, jour de repos, dernier quartier à 16 h 32"},
        {"a holiday by its full name, not the grid's abbreviation", 16, 4, 2001,
         "lundi 16 avril 2001, Lundi de Pâques, Benoît-J., jour de repos"},
        {"today", 17, 4, 2001, "mardi 17 avril 2001, Anicet, aujourd'hui"},
        {"the first of a month is the 1er", 1, 1, 2001, "lundi 1er janvier 2001, Jour de l'an, Marie, jour de repos"},
        {"bridge day", 31, 12, 2001, "lundi 31 décembre 2001, Sylvestre, pont"},
        {"season start", 20, 3, 2001, "mardi 20 mars 2001, début du printemps, Herbert"},
        {"an hour below 10 has no leading zero", 6, 1, 2002,
         "dimanche 6 janvier 2002, Épiphanie, Melaine, jour de repos, dernier quartier à 4 h 56"},
        {"two feasts on one day", 1, 5, 2008,
         "jeudi 1er mai 2008, Ascension, Fête du Travail, Jérémie, jour de repos"},
        {"a holiday from its first year", 14, 7, 1880, "mercredi 14 juillet 1880, Fête nationale, Camille, jour de repos"},
        {"no holiday before it existed", 14, 7, 1879, "lundi 14 juillet 1879, Camille"},
        {"a feast whose saint cell is its name in capitals is said once", 1, 11, 2001,
         "jeudi 1er novembre 2001, Toussaint, jour de repos, pleine lune à 6 h 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The day's own words, before the almanac's (below).
        const std::string spoken = SpokenDay(DayNumberOf(c.day, c.month, c.year), Today17April2001);
        EXPECT_EQ(spoken.substr(0, spoken.find(", soleil : ")), c.spoken);
    }
}

// Then the almanac's lines at the context's place, each whole, in the sentence's lower
// case. The Republican and Julian dates are those of the published concordance tables
// (26 messidor an II is 14 July 1794; the Julian calendar ran 11 days behind in 1794, 13
// in 2001), the Julian day numbers those of the astronomical tables.
TEST_F(SpokenDayTest, TheAlmanacAfterTheDay)
{
    const struct {
        const char* rule;
        int day, month, year;
        const char* spoken;
    } cases[] = {
        {"the sun in Paris' summer time, the Julian date", 15, 4, 2001,
         "dimanche 15 avril 2001, Pâques, Paterne, jour de repos, dernier quartier à 16 h 32, "
         "soleil : lever 7 h 00, coucher 20 h 42 (Paris, heure légale), 13 h 42 de jour, "
         "calendrier julien : 2 avril 2001, jour julien : 2452015"},
        {"local mean time before legal time, a Republican date", 14, 7, 1794,
         "lundi 14 juillet 1794, Camille, "
         "soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local), 15 h 49 de jour, "
         "calendrier républicain : Sextidi 26 messidor an II, Sauge, "
         "calendrier julien : 3 juillet 1794, jour julien : 2376500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SpokenDay(DayNumberOf(c.day, c.month, c.year), Today17April2001), c.spoken);
    }
}

// A line that the terminal breaks under its words is one paragraph again.
TEST_F(SpokenDayTest, AlmanacParagraphsJoinBrokenLines)
{
    EXPECT_EQ(AlmanacParagraphs(DayNumberOf(14, 7, 1794), ParisPlace),
              (std::vector<std::string>{
                  "Soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local), 15 h 49 de jour",
                  "Calendrier républicain : Sextidi 26 messidor an II, Sauge",
                  "Calendrier julien : 3 juillet 1794",
                  "Jour julien : 2376500",
              }));
}

TEST_F(SpokenDayTest, FlagWordsInTheirOrder)
{
    const struct {
        int flags;
        const char* words;
    } cases[] = {
        {0, ""},
        {DF_BRIDGE, "pont"},
        {DF_REST | DF_TODAY, "jour de repos, aujourd'hui"},
        {DF_TODAY | DF_BRIDGE | DF_FEAST | DF_REST, "jour de repos, fête, pont, aujourd'hui"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(DayFlagWords(c.flags), c.words);
    }
}

}  // namespace
