// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/date_difference.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DayNumber D(int day, int month, int year)
{
    return DayNumberOf(day, month, year);
}

TEST(FormatWeeks3, WeeksAndDaysWithTheSignOfTheShownDay)
{
    const DayNumber ref = D(15, 4, 2001);
    const struct {
        const char* rule;
        DayNumber d;
        const char* text;
    } cases[] = {
        {"23 days later", ref + 23, "3s 2j"},
        {"23 days earlier", ref - 23, "- 3s 2j"},
        {"a whole week", ref + 7, "1s 0j"},
        {"same day", ref, "0s 0j"},
        {"less than a week earlier", ref - 6, "- 0s 6j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Format_Weeks3(ref, c.d), c.text);
    }
}

TEST(FormatYmd3, YearsMonthsDaysWithBorrows)
{
    const struct {
        const char* rule;
        DayNumber ref, d;
        const char* text;
    } cases[] = {
        {"later, no borrow", D(15, 4, 2001), D(20, 6, 2002), " 1a 2m 5j"},
        {"earlier gets a minus", D(15, 4, 2001), D(10, 2, 2001), "- 0a 2m 5j"},
        {"borrow of January's 31 days over February's 28", D(31, 1, 2001), D(1, 3, 2001),
         " 0a 1m 1j"},
        {"borrow of March, longer than February", D(28, 2, 2001), D(27, 4, 2001), " 0a 1m 30j"},
        {"borrow of the December before a January", D(15, 11, 2000), D(10, 1, 2001),
         " 0a 1m 26j"},
        {"borrow that takes a year", D(10, 6, 2001), D(5, 6, 2002), " 0a 11m 26j"},
        {"29 February to 28 February", D(29, 2, 2000), D(28, 2, 2001), " 0a 11m 30j"},
        {"same day", D(15, 4, 2001), D(15, 4, 2001), " 0a 0m 0j"},
        {"the whole range", D(1, 1, 1583), D(31, 12, 5000), " 3417a 11m 30j"},
        {"the whole range backwards fits the box's 15 characters", D(31, 12, 5000),
         D(1, 1, 1583), "- 3417a 11m 30j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Format_Ymd3(c.ref, c.d), c.text);
    }
}

TEST(FormatDelta, EachModeAndItsCaption)
{
    const DayNumber ref = D(15, 4, 2001);
    const struct {
        int mode;
        DayNumber d;
        const char* text;
        const char* caption;
    } cases[] = {
        {DeltaDays, ref + 37, "37", "Écart en jours"},
        {DeltaDays, ref - 12, "-12", "Écart en jours"},
        {DeltaDays, ref, "", ""},
        {DeltaYmd, D(20, 6, 2002), " 1a 2m 5j", "Écart en a, m et j"},
        {DeltaYmd, ref, " 0a 0m 0j", ""},
        {DeltaWeeks, ref - 23, "- 3s 2j", "Écart en sem, j"},
        {DeltaWeeks, ref, "0s 0j", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.text);
        EXPECT_EQ(FormatDelta(c.mode, ref, c.d), c.text);
        EXPECT_EQ(DeltaCaption(c.mode, ref, c.d), c.caption);
    }
}

struct ParseCase {
    const char* rule;
    int mode;
    const char* text;
    DayNumber ref;
    DayNumber target;  // -1: invalid
};

void CheckParse(const ParseCase& c)
{
    SCOPED_TRACE(std::string(c.rule) + " [" + c.text + "]");
    DayNumber target = 12345;
    const bool valid = Parse_Delta3(c.mode, c.text, c.ref, target);
    EXPECT_EQ(valid, c.target != -1);
    EXPECT_EQ(target, c.target);
}

TEST(ParseDelta3, YearsMonthsDays)
{
    const DayNumber jan31 = D(31, 1, 2001);
    const ParseCase cases[] = {
        {"31 February runs over to 3 March", DeltaYmd, "0a 1m 0j", jan31, D(3, 3, 2001)},
        {"a minus goes back a month", DeltaYmd, "-0a 1m 0j", jan31, D(31, 12, 2000)},
        {"a minus goes back 31 days", DeltaYmd, "-0a 0m 31j", jan31, D(31, 12, 2000)},
        {"months alone", DeltaYmd, "2m", jan31, D(31, 3, 2001)},
        {"the box's own text", DeltaYmd, " 1a 2m 5j", D(15, 4, 2001), D(20, 6, 2002)},
        {"the box's own text backwards", DeltaYmd, "- 0a 2m 5j", D(15, 4, 2001),
         D(10, 2, 2001)},
        {"units in any order, no blanks", DeltaYmd, "5j1a2m", D(15, 4, 2001), D(20, 6, 2002)},
        {"minus at the end", DeltaYmd, "1m-", jan31, D(31, 12, 2000)},
        {"several blanks after a unit", DeltaYmd, "1a  2m ", D(15, 4, 2001), D(15, 6, 2002)},
        {"empty text is no move", DeltaYmd, "", jan31, jan31},
        {"digits without a unit are ignored", DeltaYmd, "1a 12", jan31, D(31, 1, 2002)},
        {"29 February plus one year", DeltaYmd, "1a", D(29, 2, 2000), D(1, 3, 2001)},
        {"the whole range", DeltaYmd, "3417a 11m 30j", D(1, 1, 1583), D(31, 12, 5000)},
        {"a unit twice", DeltaYmd, "1a 1a", jan31, -1},
        {"a blank between digits and unit", DeltaYmd, "1 a", jan31, -1},
        {"a letter of the weeks mode", DeltaYmd, "1s", jan31, -1},
        {"a capital letter", DeltaYmd, "1A", jan31, -1},
        {"two minus signs", DeltaYmd, "-1a -1m", jan31, -1},
        {"a comma", DeltaYmd, "1a,2m", jan31, -1},
        {"one year past 5000", DeltaYmd, "3418a", D(1, 1, 1583), -1},
        {"one day before 1583", DeltaYmd, "-1j", D(1, 1, 1583), -1},
        {"years beyond 32 bits", DeltaYmd, "99999999999a", jan31, -1},
        {"years beyond 32 bits, backwards", DeltaYmd, "-4294967297a", jan31, -1},
        {"days beyond 64 bits", DeltaYmd, "99999999999999999999999j", jan31, -1},
        {"months that bring a huge year back", DeltaYmd, "99999999999a -1m", jan31, -1},
    };
    for (const auto& c : cases)
        CheckParse(c);
}

TEST(ParseDelta3, WeeksDays)
{
    const DayNumber ref = D(15, 4, 2001);
    const ParseCase cases[] = {
        {"weeks and days", DeltaWeeks, "5s 3j", ref, ref + 38},
        {"a minus anywhere", DeltaWeeks, "5s 3-j", ref, ref - 38},
        {"the box's own text backwards", DeltaWeeks, "- 3s 2j", ref, ref - 23},
        {"days before weeks", DeltaWeeks, "3j 5s", ref, ref + 38},
        {"days beyond a week", DeltaWeeks, "40j", ref, ref + 40},
        {"a blank at the start", DeltaWeeks, " 1s", ref, ref + 7},
        {"a blank between digits and unit", DeltaWeeks, "5 s", ref, -1},
        {"a letter of the years mode", DeltaWeeks, "1a", ref, -1},
        {"days twice", DeltaWeeks, "1j 2j", ref, -1},
        {"an unknown letter", DeltaWeeks, "1x", ref, -1},
        {"one day past 5000", DeltaWeeks, "1j", D(31, 12, 5000), -1},
        {"the last day", DeltaWeeks, "-1j", D(31, 12, 5000), D(30, 12, 5000)},
        {"weeks beyond 32 bits", DeltaWeeks, "4294967297s", ref, -1},
        {"weeks beyond 64 bits", DeltaWeeks, "-999999999999999999999s", ref, -1},
    };
    for (const auto& c : cases)
        CheckParse(c);
}

TEST(ParseDelta3, OtherModesNeverParse)
{
    for (const int mode : {int(DeltaDays), 3, -1}) {
        SCOPED_TRACE(mode);
        DayNumber target = 0;
        EXPECT_FALSE(Parse_Delta3(mode, "1j", D(15, 4, 2001), target));
        EXPECT_EQ(target, -1);
    }
}

TEST(ParseDayCount, NumbersRoundedHalvesToEven)
{
    const DayNumber ref = D(15, 4, 2001);
    const struct {
        const char* text;
        DeltaEntry::Status status;
        DayNumber target;
    } cases[] = {
        {"10", DeltaEntry::InRange, ref + 10},
        {"-10", DeltaEntry::InRange, ref - 10},
        {"2.5", DeltaEntry::InRange, ref + 2},
        {"3.5", DeltaEntry::InRange, ref + 4},
        {"2,5", DeltaEntry::InRange, ref + 2},
        {"-2.5", DeltaEntry::InRange, ref - 2},
        {"2.51", DeltaEntry::InRange, ref + 3},
        {".5", DeltaEntry::InRange, ref},
        {"+7", DeltaEntry::InRange, ref + 7},
        {" 12 ", DeltaEntry::InRange, ref + 12},
        {"", DeltaEntry::InRange, ref},
        {"-", DeltaEntry::InRange, ref},
        {"1a", DeltaEntry::Invalid, 0},
        {"abc", DeltaEntry::Invalid, 0},
        {"1.2.3", DeltaEntry::Invalid, 0},
        {".", DeltaEntry::Invalid, 0},
        {"+", DeltaEntry::Invalid, 0},
        {"--1", DeltaEntry::Invalid, 0},
        {"1 2", DeltaEntry::Invalid, 0},
        {"1e3", DeltaEntry::Invalid, 0},
        {" ", DeltaEntry::Invalid, 0},
        {"1095622", DeltaEntry::InRange, LastDayNumber},  // 31 December 5000
        {"1095623", DeltaEntry::BeyondLast, LastDayNumber},
        {"-152776", DeltaEntry::InRange, FirstDayNumber},  // 1 January 1583
        {"-152777", DeltaEntry::BeforeFirst, FirstDayNumber},
        {"4294967296", DeltaEntry::BeyondLast, LastDayNumber},
        {"-999999999999999", DeltaEntry::BeforeFirst, FirstDayNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.text + "]");
        const DeltaEntry entry = ParseDayCount(c.text, ref);
        EXPECT_EQ(entry.status, c.status);
        if (c.status != DeltaEntry::Invalid) {
            EXPECT_EQ(entry.target, c.target);
        }
    }
}

TEST(ParseDayCount, NumbersOfAnyLength)
{
    const DayNumber ref = D(15, 4, 2001);
    EXPECT_EQ(ParseDayCount(std::string(400, '9'), ref).status, DeltaEntry::BeyondLast);
    EXPECT_EQ(ParseDayCount("-" + std::string(400, '9'), ref).status, DeltaEntry::BeforeFirst);
    EXPECT_EQ(ParseDayCount(std::string(400, '9') + "x", ref).status, DeltaEntry::Invalid);
}

// What the day sheet keeps while a number is typed: the beginnings that digits can still
// complete, and nothing that no digit can mend.
TEST(IsPartialDayCount, BeginningsThatDigitsCanComplete)
{
    const struct {
        const char* text;
        bool partial;
    } cases[] = {
        {"", true}, {"+", true}, {"-", true}, {".", true}, {"-,", true}, {"  +", true},
        {"12.", true}, {"- ", false}, {"+-", false}, {"1.2.", false}, {"1a", false},
        {"1 2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsPartialDayCount(c.text), c.partial);
    }
}

// Said in the units of the box's form, the zero units left out, French plurals.
TEST(SpokenDelta, InTheUnitsOfEachForm)
{
    const DayNumber ref = D(15, 4, 2001);
    const struct {
        const char* rule;
        int mode;
        DayNumber d;
        const char* words;
    } cases[] = {
        {"one day, singular", DeltaDays, ref + 1, "1 jour après la date de référence"},
        {"days before", DeltaDays, ref - 12, "12 jours avant la date de référence"},
        {"the reference day itself", DeltaDays, ref, "la date de référence"},
        {"the reference day in another form", DeltaWeeks, ref, "la date de référence"},
        {"years, months and days", DeltaYmd, D(20, 6, 2002), "1 an, 2 mois et 5 jours après la date de référence"},
        {"no years", DeltaYmd, D(10, 2, 2001), "2 mois et 5 jours avant la date de référence"},
        {"whole years only", DeltaYmd, D(15, 4, 2003), "2 ans après la date de référence"},
        {"one month and one day", DeltaYmd, D(16, 5, 2001), "1 mois et 1 jour après la date de référence"},
        {"weeks and days", DeltaWeeks, ref + 23, "3 semaines et 2 jours après la date de référence"},
        {"a whole week", DeltaWeeks, ref + 7, "1 semaine après la date de référence"},
        {"less than a week", DeltaWeeks, ref - 6, "6 jours avant la date de référence"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SpokenDelta(c.mode, ref, c.d), c.words);
    }
}

} // namespace
