// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/month_grid_text.h"
#include "cli/month_sheet.h"
#include "cli/terminal_style.h"
#include "command_run.h"
#include "engine/clock.h"
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

namespace chr = std::chrono;

constexpr const char* FrenchMonths[] = {"", "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet",
                                        "Août", "Septembre", "Octobre", "Novembre", "Décembre"};

// The characters of a UTF-8 text: its bytes but continuation bytes.
std::size_t charCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// text after the blanks that centre it in width characters, the odd one going right.
std::string centredIn(const std::string& text, std::size_t width)
{
    return std::string((width - charCount(text)) / 2, ' ') + text;
}

// count characters of text from its character first (fewer at its end).
std::string charSlice(const std::string& text, std::size_t first, std::size_t count)
{
    std::size_t begin = text.size(), end = text.size(), chars = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (chars == first)
            begin = std::min(begin, i);
        if (chars == first + count) {
            end = i;
            break;
        }
        ++chars;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

// A grid read back from its text: each day's row and column, and each row's week number.
struct ReadGrid {
    std::string title;
    std::string header;
    std::vector<int> weekNumbers;
    std::vector<int> days;     // in the order read, row by row
    std::vector<int> columns;  // 0 Monday .. 6 Sunday, for each of days
};

ReadGrid readGrid(const std::string& text, bool weekNumbers)
{
    const std::vector<std::string> lines = Lines(text);
    ReadGrid grid;
    grid.title = lines.at(0);
    grid.header = lines.at(1);
    const std::size_t indent = weekNumbers ? 3 : 0;
    for (std::size_t i = 2; i < lines.size() && !lines[i].empty(); ++i) {
        const std::string& line = lines[i];
        if (weekNumbers)
            grid.weekNumbers.push_back(std::stoi(line.substr(0, 2)));
        for (int column = 0; column < 7; ++column) {
            const std::size_t at = indent + 3 * static_cast<std::size_t>(column);
            if (at >= line.size())
                break;
            const std::string cell = line.substr(at, 2);
            if (cell != "  ") {
                grid.days.push_back(std::stoi(cell));
                grid.columns.push_back(column);
            }
        }
    }
    return grid;
}

// ISO 8601 from the standard library's calendar: the week of a day is that of its
// Thursday, counted from the first Thursday of the Thursday's year.
int isoWeek(chr::sys_days day)
{
    const chr::sys_days monday = day - (chr::weekday(day) - chr::Monday);
    const chr::sys_days thursday = monday + chr::days(3);
    const chr::year_month_day date(thursday);
    return static_cast<int>((thursday - chr::sys_days(date.year() / chr::January / 1)).count() / 7 + 1);
}

// Each day stands under its week day, Monday first, as the standard library's calendar
// has it; the month has its true length, and each row the ISO week of its days. The
// months: all of 2026 (a year of 53 weeks), the first month shown, two century Februaries
// (2000 leap, 2100 not) and the last month shown.
TEST(MonthGrid, EachDayStandsUnderItsWeekDay)
{
    std::vector<chr::year_month> months;
    for (unsigned m = 1; m <= 12; ++m)
        months.push_back(chr::year(2026) / chr::month(m));
    months.push_back(chr::year(1583) / chr::January);
    months.push_back(chr::year(2000) / chr::February);
    months.push_back(chr::year(2100) / chr::February);
    months.push_back(chr::year(5000) / chr::December);

    for (const chr::year_month& ym : months) {
        const int year = static_cast<int>(ym.year());
        const auto month = static_cast<unsigned>(ym.month());
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        const unsigned length = static_cast<unsigned>(chr::year_month_day_last(ym / chr::last).day());
        const MonthSheet sheet = MonthSheetOf(year, static_cast<int>(month), CalendarContext{});
        for (bool weeks : {false, true}) {
            SCOPED_TRACE(weeks ? "--semaines" : "");
            const ReadGrid grid = readGrid(MonthGridText(sheet, {weeks, false}), weeks);
            const std::string title = std::string(FrenchMonths[month]) + " " + std::to_string(year);
            const std::size_t width = weeks ? 23 : 20;
            EXPECT_EQ(grid.title, centredIn(title, width));
            EXPECT_EQ(grid.header, std::string(weeks ? "   " : "") + "Lu Ma Me Je Ve Sa Di");

            ASSERT_EQ(grid.days.size(), length);
            for (unsigned d = 1; d <= length; ++d) {
                const chr::sys_days day(ym / chr::day(d));
                EXPECT_EQ(grid.days[d - 1], static_cast<int>(d));
                EXPECT_EQ(grid.columns[d - 1], static_cast<int>((chr::weekday(day) - chr::Monday).count()))
                    << "day " << d;
            }
            if (weeks) {
                std::vector<int> expected;
                for (chr::sys_days day(ym / chr::day(1)); day <= chr::sys_days(ym / chr::last); day += chr::days(1)) {
                    if (day == chr::sys_days(ym / chr::day(1)) || chr::weekday(day) == chr::Monday)
                        expected.push_back(isoWeek(day));
                }
                EXPECT_EQ(grid.weekNumbers, expected);
            }
        }
    }
}

// What the calendars of December 2026 hold, from outside the program: Christmas, a public
// holiday, on Friday 25; the winter solstice on the 21st (20h50 UT); the feasts of the
// Immaculate Conception (8) and the Holy Innocents (28); no bridge, Christmas being a
// Friday. Published phases in universal time: last quarter 1 December 06h09, new moon
// 9 December 00h52, first quarter 17 December 05h43, full moon 24 December 01h28, last
// quarter 30 December 18h59. The calendar gives the phase times in universal time plus
// one hour, from dynamical time (ahead of universal time by about 70 s): within two
// minutes of the published ones, and exactly those that annee 2026 lists.
TEST(MonthGrid, ParticularDaysOfDecember2026)
{
    const struct {
        int day;
        std::string_view what;
        int utcMinutes;  // -1 unless a moon phase
    } expected[] = {
        {1, "Dernier quartier", 6 * 60 + 9},  {8, "Im. Concept. (fête)", -1},
        {9, "Nouvelle lune", 0 * 60 + 52},    {17, "Premier quartier", 5 * 60 + 43},
        {21, "Hiver (début de la saison)", -1}, {24, "Pleine lune", 1 * 60 + 28},
        {25, "Noël (jour férié)", -1},         {28, "Innocents (fête)", -1},
        {30, "Dernier quartier", 18 * 60 + 59},
    };
    const CommandRun annee = RunCommand(AnneeCommand, {"2026", "--aujourdhui", "2026-12-13"});
    const CommandRun mois = RunCommand(MoisCommand, {"2026-12", "--aujourdhui", "2026-12-13"});
    ASSERT_EQ(mois.status, 0) << mois.err;
    const std::vector<std::string> lines = Lines(mois.out);
    const auto blank = std::find(lines.begin(), lines.end(), "");
    ASSERT_NE(blank, lines.end());
    const std::vector<std::string> days(blank + 1, lines.end());
    ASSERT_EQ(days.size(), std::size(expected));

    const std::string_view weekdays[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(days[i]);
        const chr::sys_days day(chr::year(2026) / chr::December / chr::day(static_cast<unsigned>(e.day)));
        const std::string date = std::string(weekdays[(chr::weekday(day) - chr::Monday).count()]) + " " +
                                 std::to_string(e.day) + " Décembre";
        const std::string prefix = "  " + date + std::string(24 - charCount(date), ' ');
        ASSERT_EQ(days[i].substr(0, prefix.size()), prefix);
        const std::string what = days[i].substr(prefix.size());
        if (e.utcMinutes < 0) {
            EXPECT_EQ(what, e.what);
            continue;
        }
        // "Pleine lune 02h29": the name, then the time.
        ASSERT_EQ(what.substr(0, what.size() - 6), std::string(e.what));
        const std::string time = what.substr(what.size() - 5);
        const int shown = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
        EXPECT_NEAR(shown - 60, e.utcMinutes, 2);
        const std::string anneeLine = prefix + std::string(e.what) + std::string(18 - e.what.size(), ' ') + time;
        EXPECT_NE(annee.out.find(anneeLine + "\n"), std::string::npos) << anneeLine;
    }
}

// The marks on a terminal: Sundays red, holidays bold red (in May 2026: 1 May, 8 May,
// Ascension on the 14th), the bridge of Friday 15 May cyan, today in reverse video over
// its own colour (13 December, a Sunday), the other days plain; the legend line after the
// grid. Only the figures take the style.
TEST(MonthGrid, TerminalStyles)
{
    const struct {
        int month;
        std::size_t line;
        std::string_view text;
    } cases[] = {
        {12, 2, "    1  2  3  4  5  \033[31m6\033[0m"},
        {12, 3, " 7  8  9 10 11 12 \033[31;7m13\033[0m"},
        {12, 5, "21 22 23 24 \033[1;31m25\033[0m 26 \033[31m27\033[0m"},
        {12, 6, "28 29 30 31"},
        {12, 7, "Légende : \033[31mrepos\033[0m  \033[1;31mférié\033[0m  \033[36mpont\033[0m  "
                "\033[7maujourd'hui\033[0m"},
        {5, 2, "             \033[1;31m1\033[0m  2  \033[31m3\033[0m"},
        {5, 3, " 4  5  6  7  \033[1;31m8\033[0m  9 \033[31m10\033[0m"},
        {5, 4, "11 12 13 \033[1;31m14\033[0m \033[36m15\033[0m 16 \033[31m17\033[0m"},
    };
    const CalendarContext today13December{Region::Metropole, {13, 12, 2026}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines =
            Lines(MonthGridText(MonthSheetOf(2026, c.month, today13December), {false, true}));
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

// A year: the twelve month blocks three across, each the month's own grid under the
// month's name alone, two blanks between blocks (four before week numbers), the year
// centred above; the months of one band padded to the tallest.
TEST(MonthGrid, YearThreeAcross)
{
    for (bool weeks : {false, true}) {
        SCOPED_TRACE(weeks ? "--semaines" : "");
        std::vector<MonthSheet> months;
        for (int m = 1; m <= 12; ++m)
            months.push_back(MonthSheetOf(2026, m, CalendarContext{}));
        const std::vector<std::string> lines = Lines(YearGridText(2026, months, {weeks, false}));
        const std::size_t width = weeks ? 23 : 20, gap = weeks ? 4 : 2;
        EXPECT_EQ(lines.at(0), centredIn("2026", 3 * width + 2 * gap));
        std::size_t at = 1;
        for (int band = 0; band < 4; ++band) {
            ASSERT_EQ(lines.at(at++), "");
            std::vector<std::vector<std::string>> blocks;
            std::size_t height = 0;
            for (int b = 0; b < 3; ++b) {
                blocks.push_back(Lines(MonthGridText(months[band * 3 + b], {weeks, false})));
                blocks.back().resize(std::find(blocks.back().begin(), blocks.back().end(), "") - blocks.back().begin());
                height = std::max(height, blocks.back().size());
            }
            for (std::size_t row = 0; row < height; ++row, ++at) {
                const std::string& line = lines.at(at);
                for (std::size_t b = 0; b < 3; ++b) {
                    SCOPED_TRACE(line);
                    const std::size_t left = b * (width + gap);
                    std::string cell = charSlice(line, left, width);
                    cell.erase(cell.find_last_not_of(' ') + 1);
                    std::string expected = row < blocks[b].size() ? blocks[b][row] : "";
                    if (row == 0)  // the name alone, centred in the block
                        expected = centredIn(FrenchMonths[band * 3 + b + 1], width);
                    EXPECT_EQ(cell, expected);
                }
            }
        }
        EXPECT_EQ(at, lines.size());
    }
}

// Without a month, the month of today (the clock's date, or that of --aujourdhui); a
// system date outside 1583..5000 asks for the month.
TEST(MoisCommand, DefaultIsTheMonthOfToday)
{
    const CommandRun december = RunCommand(MoisCommand, {"2026-12", "--aujourdhui", "2026-12-13"});
    EXPECT_EQ(RunCommand(MoisCommand, {"--aujourdhui", "2026-12-13"}).out, december.out);
    EXPECT_EQ(RunCommand(MoisCommand, {}, FixedClock(2026, 12, 13)).out, december.out);
    const CommandRun outside = RunCommand(MoisCommand, {}, FixedClock(5001, 1, 1));
    EXPECT_EQ(outside.status, 2);
    EXPECT_EQ(outside.out, "");
    EXPECT_EQ(outside.err.substr(0, outside.err.find('\n')),
              "calendrier-cli : la date du jour n'est pas comprise entre 1583 et 5000 : indiquez le mois.");
}

// --couleur toujours and jamais decide alone. auto: CLICOLOR_FORCE set and not "0"
// forces colours (bixense.com/clicolors), before NO_COLOR; no-color.org: NO_COLOR set and
// not empty forbids them; an unknown or dumb terminal shows none; output that is not a
// terminal never gets them otherwise.
TEST(TerminalStyle, Decision)
{
    const struct {
        ColourChoice choice;
        StyleEnvironment env;
        bool wanted;
    } cases[] = {
        {ColourChoice::Auto, {true, nullptr, nullptr, "xterm-256color"}, true},
        {ColourChoice::Auto, {true, "", nullptr, "xterm"}, true},
        {ColourChoice::Auto, {true, "1", nullptr, "xterm"}, false},
        {ColourChoice::Auto, {true, "0", nullptr, "xterm"}, false},
        {ColourChoice::Auto, {true, nullptr, nullptr, "dumb"}, false},
        {ColourChoice::Auto, {true, nullptr, nullptr, ""}, false},
        {ColourChoice::Auto, {true, nullptr, nullptr, nullptr}, false},
        {ColourChoice::Auto, {false, nullptr, nullptr, "xterm"}, false},
        {ColourChoice::Auto, {false, nullptr, "1", nullptr}, true},
        {ColourChoice::Auto, {false, "1", "yes", "dumb"}, true},
        {ColourChoice::Auto, {false, nullptr, "0", "xterm"}, false},
        {ColourChoice::Auto, {true, "1", "0", "xterm"}, false},
        {ColourChoice::Auto, {false, nullptr, "", "xterm"}, false},
        {ColourChoice::Always, {false, "1", "0", "dumb"}, true},
        {ColourChoice::Never, {true, nullptr, "1", "xterm"}, false},
    };
    for (const auto& c : cases) {
        const auto shown = [](const char* v) { return v ? "« " + std::string(v) + " »" : std::string("absent"); };
        SCOPED_TRACE("choix " + std::to_string(static_cast<int>(c.choice)) + (c.env.isTerminal ? " terminal" : " tube") +
                     " NO_COLOR " + shown(c.env.noColor) + " CLICOLOR_FORCE " + shown(c.env.cliColorForce) + " TERM " +
                     shown(c.env.term));
        EXPECT_EQ(StylesWanted(c.choice, c.env), c.wanted);
    }
}

// The words of --couleur, auto without it; any other word is refused with the list.
TEST(TerminalStyle, ColourOptionWords)
{
    const struct {
        std::vector<std::string_view> args;
        std::optional<ColourChoice> choice;
    } cases[] = {
        {{}, ColourChoice::Auto},
        {{"--couleur=auto"}, ColourChoice::Auto},
        {{"--couleur", "toujours"}, ColourChoice::Always},
        {{"--couleur=jamais"}, ColourChoice::Never},
        {{"--couleur=oui"}, std::nullopt},
        {{"--couleur="}, std::nullopt},
        {{"--couleur", "Jamais"}, std::nullopt},
    };
    const OptionSpec options[] = {ColourOption};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(sans option)" : std::string(c.args.back()));
        std::string error;
        const std::optional<ParsedArguments> parsed = ParseArguments(c.args, options, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(ColourChoiceOf(*parsed, error), c.choice);
        if (!c.choice) {
            EXPECT_NE(error.find("les valeurs sont auto, toujours et jamais."), std::string::npos) << error;
        }
    }
}

}  // namespace
