// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/moon.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The Gregorian Easter Sunday by the method that Meeus (Astronomical Algorithms, ch. 8)
// quotes from Butcher's Ecclesiastical Calendar (1876), valid for every Gregorian year.
CivilDate ButcherEaster(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31, y};
}

class YearTest : public testing::Test {
protected:
};

// A today that lies in no year: no day gets DF_TODAY.
constexpr CalendarContext NoToday{};

TEST_F(YearTest, Computus)
{
    const struct {
        int year, golden, epact, solarCycle, indiction;
        CivilDate easter;
        std::string_view letters;
    } cases[] = {
        {2000, 6, 24, 21, 8, {23, 4, 2000}, "BA"},  // epact 24: full moon on 18 April
        {2001, 7, 5, 22, 9, {15, 4, 2001}, "G"},    // full moon on Sunday 8 April
        {1981, 6, 24, 2, 4, {19, 4, 1981}, "D"},
        {1954, 17, 25, 3, 7, {18, 4, 1954}, "C"},   // epact 25 with G > 10: 17 April
        {2024, 11, 19, 17, 2, {31, 3, 2024}, "GF"},
        {2012, 18, 6, 5, 5, {8, 4, 2012}, "AG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const YearTables t = ComputeYear(c.year, NoToday);
        EXPECT_EQ(t.Year, c.year);
        EXPECT_EQ(t.GoldenNumber, c.golden);
        EXPECT_EQ(t.Epact, c.epact);
        EXPECT_EQ(t.SolarCycle, c.solarCycle);
        EXPECT_EQ(t.RomanIndiction, c.indiction);
        EXPECT_EQ(DateOfDayNumber(t.EasterDay), c.easter);
        EXPECT_EQ(DominicalLetters(t), c.letters);
    }
}

// Published Easter dates (the extremes 22 March and 25 April among them) and, for every
// year up to 4199, Butcher's method; from 4200 on the epact rule here has no 25-century
// term, so 4200 gives 13 April where the tables give 20 April.
TEST_F(YearTest, EasterSunday)
{
    const struct {
        int year, day, month;
    } published[] = {
        {1583, 10, 4}, {1600, 2, 4},  {1700, 11, 4}, {1800, 13, 4}, {1818, 22, 3},
        {1900, 15, 4}, {1943, 25, 4}, {1961, 2, 4},  {2008, 23, 3}, {2011, 24, 4},
        {2019, 21, 4}, {2038, 25, 4}, {2100, 28, 3}, {2285, 22, 3}, {4200, 13, 4},
    };
    for (const auto& p : published) {
        SCOPED_TRACE(p.year);
        EXPECT_EQ(DateOfDayNumber(ComputeYear(p.year, NoToday).EasterDay), (CivilDate{p.day, p.month, p.year}));
    }
    int failures = 0;
    for (int year = 1583; year <= 4199 && failures < 10; ++year) {
        if (DateOfDayNumber(ComputeYear(year, NoToday).EasterDay) != ButcherEaster(year)) {
            ADD_FAILURE() << "Easter " << year;
            ++failures;
        }
    }
}

TEST_F(YearTest, Labels)
{
    const struct {
        int year, day, month;
        std::string_view label;
        int flags;  // -1: not checked
    } cases[] = {
        {2001, 1, 1, "J. DE L'AN/Marie", DF_REST},
        {2001, 15, 4, "PÂQUES/Paterne", DF_REST},
        {2001, 1, 3, "Aubin", 0},
        {2001, 1, 11, "TOUSSAINT", DF_REST},
        {2001, 25, 12, "NOËL/Emmanuel", DF_REST},
        {2001, 21, 12, "HIVER/Pierre Can.", 0},
        {2001, 17, 6, "F. des Pères/Fête-Dieu/Hervé", DF_REST},
        {2001, 25, 1, "Conv St Paul", DF_FEAST},
        {2001, 11, 2, "ND Lourdes", DF_REST | DF_FEAST},   // a Sunday without another feast
        {2001, 25, 3, "Annonciation", DF_REST | DF_FEAST},
        {2000, 29, 2, "Auguste", 0},
        {2008, 1, 5, "ASCENSION/F. TRAVAIL/Jérémie", DF_REST},
        {2008, 11, 5, "PENTECÔTE/J. d'Arc/Estelle", DF_REST},
        {2004, 6, 6, "F. des Mères/Trinité/Norbert", DF_REST},
        {1879, 14, 7, "Camille", 0},
        {1880, 14, 7, "F. NATIONALE/Camille", DF_REST},
        {1891, 1, 5, "Jérémie", 0},          // before the labour day
        {1892, 1, 5, "F. TRAVAIL/Jérémie", DF_REST},
        {1917, 11, 11, "Martin", DF_REST},    // a Sunday before the armistice
        {1918, 11, 11, "ARMIST. 18/Martin", DF_REST},
        {1944, 8, 5, "Désiré", 0},
        {1945, 8, 5, "VICTOIRE 45/Désiré", DF_REST},
        {1951, 11, 2, "Carême/ND Lourdes", DF_REST},       // another feast: not in italics
        {1951, 25, 3, "PÂQUES/Annonciation", DF_REST},
        {2018, 25, 3, "Rameaux/Annonciation", DF_REST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        const YearTables t = ComputeYear(c.year, NoToday);
        EXPECT_EQ(t.DayNames[c.day][c.month], c.label);
        if (c.flags >= 0) {
            EXPECT_EQ(t.flags(c.day, c.month), c.flags);
        }
    }
    const YearTables t = ComputeYear(2001, NoToday);
    EXPECT_EQ(t.DayNames[20][3].rfind("PRINTEMPS/", 0), 0u);
    EXPECT_EQ(t.DayNames[22][9].rfind("AUTOMNE/", 0), 0u);
}

TEST_F(YearTest, CommonYearsSkipTheLeapDaySaint)
{
    const YearTables t = ComputeYear(2001, NoToday);
    EXPECT_EQ(t.DayNames[1][3], "Aubin");
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= t.MonthLengths[month]; ++day) {
            const std::string& label = t.DayNames[day][month];
            EXPECT_EQ(label.substr(label.rfind('/') + 1) == "Auguste", false)
                << day << "/" << month;
        }
    }
}

std::vector<CivilDate> daysWithFlag(const YearTables& t, std::int16_t flag)
{
    std::vector<CivilDate> days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= t.MonthLengths[month]; ++day) {
            if (t.flags(day, month) & flag)
                days.push_back({day, month, t.Year});
        }
    }
    return days;
}

TEST_F(YearTest, BridgeDays)
{
    const std::vector<CivilDate> bridges2001{{30, 4, 2001}, {7, 5, 2001}, {25, 5, 2001},
                                             {2, 11, 2001}, {24, 12, 2001}, {31, 12, 2001}};
    EXPECT_EQ(daysWithFlag(ComputeYear(2001, NoToday), DF_BRIDGE), bridges2001);
    const std::vector<CivilDate> bridges2008{{2, 5, 2008}, {9, 5, 2008}, {10, 11, 2008},
                                             {26, 12, 2008}};
    EXPECT_EQ(daysWithFlag(ComputeYear(2008, NoToday), DF_BRIDGE), bridges2008);
}

TEST_F(YearTest, SpecialDays2001)
{
    const YearTables t = ComputeYear(2001, NoToday);
    const struct {
        int slot, day, month;
    } slots[] = {
        {SD_Advent, 2, 12},      {SD_Trinity, 10, 6},   {SD_Souvenir, 29, 4},
        {SD_JoanOfArc, 13, 5},   {SD_CorpusChristi, 17, 6}, {SD_Epiphany, 7, 1},
        {SD_MothersDay, 27, 5},  {SD_FathersDay, 17, 6},
        {8, 27, 2}, {9, 28, 2}, {10, 4, 3}, {11, 24, 5}, {12, 3, 6}, {13, 8, 4},
        {14, 15, 4}, {15, 16, 4}, {16, 4, 6},
        {17, 20, 3}, {18, 21, 6}, {19, 22, 9}, {20, 21, 12},
        {SD_NewYear, 1, 1},      {SD_LabourDay, 1, 5},  {SD_Victory, 8, 5},
        {SD_Bastille, 14, 7},    {SD_Armistice, 11, 11}, {SD_Christmas, 25, 12},
        {SD_Assumption, 15, 8},  {SD_AllSaints, 1, 11},
    };
    for (const auto& s : slots) {
        SCOPED_TRACE(s.slot);
        ASSERT_TRUE(t.SpecialDays[s.slot]);
        EXPECT_EQ(DateOfDayNumber(*t.SpecialDays[s.slot]), (CivilDate{s.day, s.month, 2001}));
    }
    EXPECT_EQ(t.EasterDay, t.SpecialDays[14]);
    EXPECT_EQ(t.YearStartDay, 730852);
    EXPECT_DOUBLE_EQ(t.YearStartJD, 730852 + DayNumberToJulian);
    EXPECT_DOUBLE_EQ(t.RunningJD, 730852 + 365 + DayNumberToJulian);
}

// Mother's Day moves to the next Sunday when the last Sunday of May is Pentecost.
TEST_F(YearTest, MothersDayAfterPentecost)
{
    const YearTables t = ComputeYear(2004, NoToday);
    EXPECT_EQ(DateOfDayNumber(t.SpecialDays[SD_MothersDay].value_or(0)), (CivilDate{6, 6, 2004}));
    EXPECT_EQ(t.DayNames[30][5], "PENTECÔTE/Ferdinand");
}

TEST_F(YearTest, TodayOnlyInItsOwnYear)
{
    const CalendarContext april{Region::Metropole, {15, 4, 2001}};
    EXPECT_EQ(daysWithFlag(*TablesFor(2001, april), DF_TODAY), (std::vector<CivilDate>{{15, 4, 2001}}));
    EXPECT_EQ(TablesFor(2001, april)->flags(15, 4), DF_REST | DF_TODAY);
    EXPECT_TRUE(daysWithFlag(*TablesFor(2002, april), DF_TODAY).empty());
    // A new day: the tables asked for next follow it.
    const CalendarContext newYearsEve{Region::Metropole, {31, 12, 2002}};
    EXPECT_EQ(daysWithFlag(*TablesFor(2002, newYearsEve), DF_TODAY), (std::vector<CivilDate>{{31, 12, 2002}}));
    EXPECT_TRUE(daysWithFlag(*TablesFor(2001, newYearsEve), DF_TODAY).empty());
}

// Everything a year's tables hold.
void expectSameTables(const YearTables& a, const YearTables& b)
{
    EXPECT_EQ(a.Year, b.Year);
    EXPECT_EQ(a.MonthLengths, b.MonthLengths);
    EXPECT_EQ(0, std::memcmp(a.DayGrid, b.DayGrid, sizeof a.DayGrid));
    for (int day = 0; day < 32; ++day) {
        for (int month = 0; month < 13; ++month)
            EXPECT_EQ(a.DayNames[day][month], b.DayNames[day][month]);
    }
    EXPECT_EQ(a.SpecialDays, b.SpecialDays);
    EXPECT_EQ(a.YearStartDay, b.YearStartDay);
    EXPECT_EQ(a.YearStartJD, b.YearStartJD);
    EXPECT_EQ(a.RunningJD, b.RunningJD);
    EXPECT_EQ(a.GoldenNumber, b.GoldenNumber);
    EXPECT_EQ(a.SolarCycle, b.SolarCycle);
    EXPECT_EQ(a.RomanIndiction, b.RomanIndiction);
    EXPECT_EQ(a.Epact, b.Epact);
    EXPECT_EQ(a.EasterDay, b.EasterDay);
}

TEST_F(YearTest, YearsOutsideTheRangeGiveEmptyTables)
{
    for (int refused : {1581, 5002, 0, -2001, 99999}) {
        SCOPED_TRACE(refused);
        expectSameTables(ComputeYear(refused, NoToday), YearTables{});
        expectSameTables(*TablesFor(refused, NoToday), YearTables{});
    }
    EXPECT_EQ(ComputeYear(1582, NoToday).Year, 1582);
    EXPECT_EQ(TablesFor(5001, NoToday)->Year, 5001);
}

// What a year's tables hold depends on that year and today's date alone: not on the
// years computed before it, nor on the order they were asked for in.
TEST_F(YearTest, TablesForAnswersTheYearAskedFor)
{
    const CalendarContext april{Region::Metropole, {15, 4, 2001}};
    const std::shared_ptr<const YearTables> held = TablesFor(2001, april);
    EXPECT_EQ(TablesFor(2001, april), held);  // asked again: not computed again
    // Many other years meanwhile: the tables held stay whole and keep their year.
    for (int year = 1900; year <= 1950; ++year)
        EXPECT_EQ(TablesFor(year, april)->Year, year);
    expectSameTables(*held, ComputeYear(2001, {Region::Metropole, {15, 4, 2001}}));
    expectSameTables(*TablesFor(1900, april), ComputeYear(1900, NoToday));
    expectSameTables(*TablesFor(2001, april), *held);
}

// A slot of a holiday stays empty in the years before it existed, whatever year was
// computed before; from its first year on it holds the day.
TEST_F(YearTest, HolidaysAreAbsentBeforeTheirFirstYear)
{
    const struct {
        int slot, firstYear, day, month;
    } holidays[] = {
        {SD_Bastille, 1880, 14, 7},
        {SD_LabourDay, 1892, 1, 5},
        {SD_Armistice, 1918, 11, 11},
        {SD_Victory, 1945, 8, 5},
    };
    for (const auto& h : holidays) {
        SCOPED_TRACE(h.slot);
        TablesFor(1950, NoToday);  // a year that has them all, asked for first
        EXPECT_FALSE(TablesFor(h.firstYear - 1, NoToday)->SpecialDays[h.slot]);
        EXPECT_FALSE(ComputeYear(FirstComputableYear, NoToday).SpecialDays[h.slot]);
        const std::optional<DayNumber> first = TablesFor(h.firstYear, NoToday)->SpecialDays[h.slot];
        ASSERT_TRUE(first);
        EXPECT_EQ(DateOfDayNumber(*first), (CivilDate{h.day, h.month, h.firstYear}));
    }
}

TEST_F(YearTest, DayOfYearAndDaysLeft)
{
    const struct {
        const char* rule;
        CivilDate date;
        int dayOfYear, daysLeft;
    } cases[] = {
        {"1 January is day 1", {1, 1, 2001}, 1, 364},
        {"31 December of a common year", {31, 12, 2001}, 365, 0},
        {"31 December of a leap year", {31, 12, 2000}, 366, 0},
        {"1 March after 29 February", {1, 3, 2000}, 61, 305},
        {"1 March of a common year", {1, 3, 1900}, 60, 305},
        {"1582 counts its days from its proleptic 1 January", {31, 12, 1582}, 365, 0},
        {"the last computable year", {15, 10, 5001}, 288, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const YearTables t = ComputeYear(c.date.year, NoToday);
        const int rank = t.dayOfYear(DayNumberOf(c.date.day, c.date.month, c.date.year));
        EXPECT_EQ(rank, c.dayOfYear);
        EXPECT_EQ(t.daysLeft(rank), c.daysLeft);
        EXPECT_EQ(t.dayCount(), IsLeapYear(c.date.year) ? 366 : 365);
    }
}

// 1582 is computed in the proleptic Gregorian calendar: its 1 January is 365 days before
// 1 January 1583, and its week days run on into 1583's.
TEST_F(YearTest, Year1582IsProlepticGregorian)
{
    const YearTables t = ComputeYear(1582, NoToday);
    EXPECT_EQ(t.YearStartDay, FirstDayNumber - 365);
    EXPECT_EQ(t.weekday(1, 1), 5);  // Friday
    EXPECT_EQ(t.weekday(31, 12), 5);
    EXPECT_DOUBLE_EQ(t.RunningJD, FirstDayNumber + DayNumberToJulian);
}

// Every year the calendar can compute, with what must hold in each (the season starts
// drift by a few days over the range); and the phase cache
// keeps the full phase computation to about 50 a year.
TEST_F(YearTest, EveryComputableYear)
{
    int failures = 0;
    const auto check = [&](bool ok, int year, const char* what) {
        if (!ok && failures < 20) {
            ADD_FAILURE() << year << ": " << what;
            ++failures;
        }
    };
    const long long computationsBefore = PhaseComputations();
    for (int year = FirstComputableYear; year <= LastComputableYear; ++year) {
        const long long computations = PhaseComputations();
        const YearTables t = ComputeYear(year, NoToday);
        check(t.Year == year, year, "Year");
        check(t.YearStartDay == DayNumberOf(1, 1, year), year, "YearStartDay");
        check(t.RunningJD == DayNumberOf(1, 1, year + 1) + DayNumberToJulian, year, "RunningJD");
        int phases = 0;
        DayNumber n = t.YearStartDay;
        for (int month = 1; month <= 12; ++month) {
            check(t.MonthLengths[month] == MonthLength(year, month), year, "MonthLengths");
            for (int day = 1; day <= t.MonthLengths[month]; ++day, ++n) {
                check(t.weekday(day, month) == WeekdayOf(n), year, "week day");
                check(t.weekday(day, month) != 0 || (t.flags(day, month) & DF_REST), year,
                      "Sunday without DF_REST");
                check(!t.DayNames[day][month].empty(), year, "label");
                phases += t.phase(day, month) != 0;
            }
        }
        check(n == DayNumberOf(1, 1, year + 1), year, "day count");
        check(phases >= 48 && phases <= 51, year, "number of principal phases");
        check(WeekdayOf(t.EasterDay) == 0, year, "Easter on a Sunday");
        check(t.EasterDay >= DayNumberOf(22, 3, year) && t.EasterDay <= DayNumberOf(25, 4, year),
              year, "Easter between 22 March and 25 April");
        for (int i = 0; i < 4; ++i) {
            const CivilDate season = DateOfDayNumber(t.SpecialDays[SD_SeasonFirst + i].value_or(0));
            check(season.year == year && season.month == 3 + 3 * i && season.day >= 15 &&
                      season.day <= 25,
                  year, "season start");
        }
        check(PhaseComputations() - computations <= 55, year, "phase computations");
    }
    const double years = LastComputableYear - FirstComputableYear + 1;
    EXPECT_NEAR(static_cast<double>(PhaseComputations() - computationsBefore) / years, 50.0, 1.5);
}

} // namespace
