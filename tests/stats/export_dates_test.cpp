// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats_test_support.h"

#include "engine/windows1252.h"
#include "stats/day_list.h"
#include "stats/export_dates.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Semicolons(std::size_t count)
{
    return std::string(count, ';');
}

// The header of a kind with cells of the given titles, each numbered 1..cells.
std::string NumberedHeader(std::string lead, std::initializer_list<const char*> titles, int cells)
{
    for (int i = 1; i <= cells; ++i)
        for (const char* title : titles)
            lead += std::string(title) + std::to_string(i) + ";";
    return lead + "\r\n";
}

const std::string WeekHeader = NumberedHeader(
    "Sem;Mois;Année;IdxSem;", {"N°", "Lune", "JourSem", "Jour", "Fête", "JNum", "JRes", "Typ"}, 7);
const std::string MonthHeader = NumberedHeader(
    "Mois;Année;", {"N°", "Lune", "JourSem", "Jour", "Fête", "Sem", "JNum", "JRes", "Typ"}, 42);

class ExportTest : public StatsTest {
protected:
    fs::path folder;
    StatResult listed;  // the last list made

    void SetUp() override
    {
        StatsTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("calendrier-export-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        StatsTest::TearDown();
    }

    // Lists the category over the span, as the day list does.
    std::vector<DayListRow> Listed(int category, DayNumber first, DayNumber last)
    {
        QuietStatEffects effects;
        listed = ListDays(StatCategory(category), StatDaysRequest{first, last}, StatsCalendar, effects);
        return listed.rows;
    }
    // Lists and exports the rows.
    std::string Export(int ty, int category, DayNumber first, DayNumber last)
    {
        return ExportRows(ty, Listed(category, first, last));
    }
    // Exports rows with the week days of the span listed last.
    std::string ExportRows(int ty, const std::vector<DayListRow>& rows)
    {
        const ExportResult result = Export_Dates(ty, rows, listed.startWeekday, listed.endWeekday, folder);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.path, folder / ExportFileName(ty));
        return ReadBytes(result.path);
    }
};

}  // namespace

TEST_F(ExportTest, ByDaysInWindows1252)
{
    // "°" 0xB0, "é" 0xE9, "ê" 0xEA, "è" 0xE8, "É" 0xC9; the first quarter of 2 January 2001.
    const std::string expected =
        "N\xB0;Lune;JourSem;Jour;Mois;Ann\xE9" "e;F\xEA" "te;Sem;JNum;JRes;Typ;\r\n"
        "   1;;Lundi; 1;Janvier;2001;J. DE L'AN; 1;1;364;1;\r\n"
        "   2;PQ;Mardi; 2;Janvier;2001;Basile; 1;2;363;0;\r\n"
        "   3;;Mercredi; 3;Janvier;2001;Genevi\xE8ve; 1;3;362;0;\r\n"
        "   4;;Jeudi; 4;Janvier;2001;Odilon; 1;4;361;0;\r\n"
        "   5;;Vendredi; 5;Janvier;2001;\xC9" "douard; 1;5;360;0;\r\n";
    EXPECT_EQ(Export(ExportDays, SC_Days, DayNumberOf(1, 1, 2001), DayNumberOf(5, 1, 2001)), expected);
}

TEST_F(ExportTest, ByWeeksFromAThursdayToAWednesday)
{
    const DayNumber thursday = DayNumberOf(4, 1, 2001);
    const DayNumber wednesday = DayNumberOf(10, 1, 2001);
    const std::string expected = EncodeWindows1252(
        WeekHeader +
        " 1;Janvier;2001;0;" + Semicolons(3 * 8) +
        "   1;;Jeudi; 4;Odilon;4;361;0;"
        "   2;;Vendredi; 5;Édouard;5;360;0;"
        "   3;;Samedi; 6;Melaine;6;359;0;"
        "   4;;Dimanche; 7;Épiphanie;7;358;1;\r\n"
        " 2;Janvier;2001;1;"
        "   5;;Lundi; 8;Lucien;8;357;0;"
        "   6;PL;Mardi; 9;Alix;9;356;0;"
        "   7;;Mercredi;10;Guillaume;10;355;0;" + Semicolons(4 * 8) + "\r\n");
    EXPECT_EQ(Export(ExportWeeks, SC_Days, thursday, wednesday), expected);
    EXPECT_NE(expected.find("\xC9" "douard"), std::string::npos);
}

TEST_F(ExportTest, ByWeeksTakesThePlacesFromTheRowOrder)
{
    // Sorted backwards, the first row is 10 January but still stands on the Thursday.
    auto rows = Listed(SC_Days, DayNumberOf(4, 1, 2001), DayNumberOf(10, 1, 2001));
    SortDayList(rows, FieldNumber, true);
    const std::string expected = EncodeWindows1252(
        WeekHeader +
        " 2;Janvier;2001;1;" + Semicolons(3 * 8) +
        "   7;;Mercredi;10;Guillaume;10;355;0;"
        "   6;PL;Mardi; 9;Alix;9;356;0;"
        "   5;;Lundi; 8;Lucien;8;357;0;"
        "   4;;Dimanche; 7;Épiphanie;7;358;1;\r\n"
        " 1;Janvier;2001;0;"
        "   3;;Samedi; 6;Melaine;6;359;0;"
        "   2;;Vendredi; 5;Édouard;5;360;0;"
        "   1;;Jeudi; 4;Odilon;4;361;0;" + Semicolons(4 * 8) + "\r\n");
    EXPECT_EQ(ExportRows(ExportWeeks, rows), expected);
}

TEST_F(ExportTest, ByMonthsFebruary2010FillsFourWeeks)
{
    // 28 days from a Monday: 35 cells. Moon: last quarter 5 February 23:48 UT (6 February
    // in French time), new moon 14th, first quarter 22nd, full moon 28th.
    const std::string expected = EncodeWindows1252(
        MonthHeader + "Février;2010;"
        "   1;;Lundi; 1;Ella; 5;32;333;0;"
        "   2;;Mardi; 2;Présentation; 5;33;332;4;"
        "   3;;Mercredi; 3;Blaise; 5;34;331;0;"
        "   4;;Jeudi; 4;Véronique; 5;35;330;0;"
        "   5;;Vendredi; 5;Agathe; 5;36;329;0;"
        "   6;DQ;Samedi; 6;Gaston; 5;37;328;0;"
        "   7;;Dimanche; 7;Eugénie; 5;38;327;1;"
        "   8;;Lundi; 8;Jacqueline; 6;39;326;0;"
        "   9;;Mardi; 9;Apolline; 6;40;325;0;"
        "  10;;Mercredi;10;Arnaud; 6;41;324;0;"
        "  11;;Jeudi;11;ND Lourdes; 6;42;323;4;"
        "  12;;Vendredi;12;Félix; 6;43;322;0;"
        "  13;;Samedi;13;Béatrice; 6;44;321;0;"
        "  14;NL;Dimanche;14;Valentin; 6;45;320;1;"
        "  15;;Lundi;15;Claude; 7;46;319;0;"
        "  16;;Mardi;16;Mardi-Gras; 7;47;318;4;"
        "  17;;Mercredi;17;Cendres; 7;48;317;4;"
        "  18;;Jeudi;18;Bernadette; 7;49;316;0;"
        "  19;;Vendredi;19;Gabin; 7;50;315;0;"
        "  20;;Samedi;20;Aimée; 7;51;314;0;"
        "  21;;Dimanche;21;Carême; 7;52;313;1;"
        "  22;PQ;Lundi;22;Isabelle; 8;53;312;0;"
        "  23;;Mardi;23;Lazare; 8;54;311;0;"
        "  24;;Mercredi;24;Modeste; 8;55;310;0;"
        "  25;;Jeudi;25;Roméo; 8;56;309;0;"
        "  26;;Vendredi;26;Nestor; 8;57;308;0;"
        "  27;;Samedi;27;Honorine; 8;58;307;0;"
        "  28;PL;Dimanche;28;Romain; 8;59;306;1;" +
        Semicolons(7 * 9) + "\r\n");
    const StatSpan february = SpanOf(StatMonthRequest{2010, 2});
    EXPECT_EQ(Export(ExportMonths, SC_Days, february.first, february.last), expected);
}

TEST_F(ExportTest, ByMonthsAcrossTwoMonths)
{
    // From a Wednesday: two leading cells in January, three in February (Thursday).
    const std::string expected = EncodeWindows1252(
        MonthHeader +
        "Janvier;2001;" + Semicolons(2 * 9) + "   1;;Mercredi;31;Marcelle; 5;31;334;0;" +
        Semicolons((4 + 7) * 9) + "\r\n" +
        "Février;2001;" + Semicolons(3 * 9) + "   2;PQ;Jeudi; 1;Ella; 5;32;333;0;" +
        Semicolons((3 + 7) * 9) + "\r\n");
    EXPECT_EQ(Export(ExportMonths, SC_Days, DayNumberOf(31, 1, 2001), DayNumberOf(1, 2, 2001)), expected);
}

TEST_F(ExportTest, ByMonthsTheYear2001HasTwelveLinesOf42Cells)
{
    const std::string text = Export(ExportMonths, SC_Days, DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2001));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size());  // the last line ends with CRLF too
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(std::count(lines[m].begin(), lines[m].end(), ';'), 2 + 42 * 9);
        EXPECT_EQ(lines[m].substr(0, lines[m].find(';')), EncodeWindows1252(MonthNames[m]));
    }
}

TEST_F(ExportTest, EmptyList)
{
    // No Friday the 13th from Thursday 4 to Wednesday 10 January 2001.
    const DayNumber thursday = DayNumberOf(4, 1, 2001);
    const DayNumber wednesday = DayNumberOf(10, 1, 2001);
    const struct {
        int ty;
        std::string expected;
    } cases[] = {
        {ExportDays, EncodeWindows1252("N°;Lune;JourSem;Jour;Mois;Année;Fête;Sem;JNum;JRes;Typ;\r\n")},
        {ExportWeeks, EncodeWindows1252(WeekHeader)},
        // Two empty fields and the cells from the Thursday to the Sunday, plus a week.
        {ExportMonths, EncodeWindows1252(MonthHeader) + ";;" + Semicolons((4 + 7) * 9) + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ty);
        EXPECT_EQ(Export(c.ty, SC_Friday13, thursday, wednesday), c.expected);
    }
}

TEST_F(ExportTest, ReplacesAnOlderFile)
{
    const fs::path path = folder / "Export_Jours.txt";
    std::ofstream(path) << std::string(10000, 'x');
    const std::string text = Export(ExportDays, SC_Days, DayNumberOf(1, 1, 2001), DayNumberOf(1, 1, 2001));
    EXPECT_EQ(text.find('x'), std::string::npos);
    EXPECT_EQ(fs::file_size(path), text.size());
}

TEST_F(ExportTest, ReportsWhatItCannotWrite)
{
    const std::vector<DayListRow> rows = Listed(SC_Days, DayNumberOf(1, 1, 2001), DayNumberOf(2, 1, 2001));
    fs::create_directory(folder / "Export_Semaines.txt");  // a folder where the file should go
    const struct {
        const char* rule;
        int ty;
        fs::path where;
        const char* message;
    } cases[] = {
        {"a missing folder", ExportDays, folder / "absent", "Impossible de créer le fichier « "},
        {"a folder in the file's place", ExportWeeks, folder, "Impossible de créer le fichier « "},
        {"an unknown kind", 4, folder, "Type d'export inconnu : 4."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const ExportResult result = Export_Dates(c.ty, rows, listed.startWeekday, listed.endWeekday, c.where);
        EXPECT_FALSE(result.ok());
        EXPECT_THAT(result.error, ::testing::StartsWith(c.message));
    }
    EXPECT_FALSE(fs::exists(folder / "absent"));
}

TEST(Take_Item, ColumnsOfTheDayCells)
{
    const struct {
        int ty;
        std::vector<int> left;  // columns not taken
    } cases[] = {
        {ExportMonths, {7, 8}},
        {ExportDays, {}},
        {ExportWeeks, {7, 8, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ty);
        int taken = 0;
        for (int column = 1; column <= 13; ++column) {
            const bool expected = std::find(c.left.begin(), c.left.end(), column) == c.left.end();
            EXPECT_EQ(Take_Item(c.ty, column), expected) << column;
            // Columns 2 and 3 are sort keys: never in a cell, so not counted.
            taken += expected && column != 2 && column != 3;
        }
        EXPECT_EQ(taken, ExportCellWidths[c.ty]);
    }
}
