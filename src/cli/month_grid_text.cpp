// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/month_grid_text.h"

#include "cli/cli_format.h"
#include "engine/tables.h"
#include "engine/utf8.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view WeekdayHeader = "Lu Ma Me Je Ve Sa Di";
constexpr std::size_t DaysWidth = 20;       // seven columns of two figures, one blank between
constexpr std::size_t WeekColumnWidth = 3;  // two figures and a blank
constexpr std::size_t MonthsAcross = 3;
// Blanks between the blocks of a year, as cal -y; more before week numbers, which would
// read as the days of the month on their left.
constexpr std::size_t BetweenMonths = 2;
constexpr std::size_t BetweenMonthsWithWeeks = 4;

constexpr std::string_view Reset = "\033[0m";

// The SGR parameters of a day: red for rest days, bold red for holidays, cyan for
// bridges; reverse video added for today.
std::string sgrOf(SheetDay day)
{
    std::string codes;
    switch (day.mark) {
    case DayMark::Rest:
        codes = "31";
        break;
    case DayMark::Holiday:
        codes = "1;31";
        break;
    case DayMark::Bridge:
        codes = "36";
        break;
    case DayMark::Ordinary:
        break;
    }
    if (day.today)
        codes += codes.empty() ? "7" : ";7";
    return codes;
}

std::string styledText(std::string_view text, const std::string& sgr)
{
    if (sgr.empty())
        return std::string(text);
    return "\033[" + sgr + "m" + std::string(text) + std::string(Reset);
}

std::size_t blockWidth(GridOptions options)
{
    return DaysWidth + (options.weekNumbers ? WeekColumnWidth : 0);
}

// text centred in width characters: the odd blank goes to the right, as cal does.
std::string centred(const std::string& text, std::size_t width)
{
    const std::size_t chars = Utf8CharCount(text);
    const std::size_t left = chars < width ? (width - chars) / 2 : 0;
    return PadRight(std::string(left, ' ') + text, width);
}

// A day or week number (1..53) right-aligned in two characters.
std::string twoFigures(int value)
{
    const std::string figures = std::to_string(value);
    return figures.size() < 2 ? " " + figures : figures;
}

// The month's lines: the title, the header, the weeks. Each shows blockWidth characters
// (escape sequences aside), blanks included, so that blocks stand side by side.
std::vector<std::string> monthBlock(const MonthSheet& sheet, const std::string& title, GridOptions options)
{
    const std::size_t width = blockWidth(options);
    const std::string weekIndent(options.weekNumbers ? WeekColumnWidth : 0, ' ');
    std::vector<std::string> lines;
    lines.push_back(centred(title, width));
    lines.push_back(weekIndent + std::string(WeekdayHeader));

    const int length = static_cast<int>(sheet.days.size());
    int day = 1 - sheet.firstColumn;  // the day of the row's Monday, below 1 before the 1st
    for (std::size_t row = 0; row < sheet.weekNumbers.size(); ++row, day += 7) {
        std::string line;
        if (options.weekNumbers)
            line = twoFigures(sheet.weekNumbers[row]) + " ";
        for (int column = 0; column < 7; ++column) {
            const int d = day + column;
            if (column > 0)
                line += ' ';
            if (d < 1 || d > length) {
                line += "  ";
                continue;
            }
            // The figures alone take the style, as cal marks today.
            const std::string figures = twoFigures(d);
            const std::size_t blank = figures.starts_with(' ') ? 1 : 0;
            line += figures.substr(0, blank);
            line += options.styled ? styledText(figures.substr(blank), sgrOf(sheet.days[d - 1]))
                                        : figures.substr(blank);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string trimmedRight(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string legend()
{
    return "Légende : " + styledText("repos", sgrOf({DayMark::Rest, false})) + "  " +
           styledText("férié", sgrOf({DayMark::Holiday, false})) + "  " +
           styledText("pont", sgrOf({DayMark::Bridge, false})) + "  " +
           styledText("aujourd'hui", sgrOf({DayMark::Ordinary, true})) + "\n";
}

std::string monthTitle(const MonthSheet& sheet)
{
    return std::string(MonthNames[sheet.month]) + " " + std::to_string(sheet.year);
}

}  // namespace

std::string MonthGridText(const MonthSheet& sheet, GridOptions options)
{
    std::string text;
    for (const std::string& line : monthBlock(sheet, monthTitle(sheet), options))
        text += trimmedRight(line) + "\n";
    if (options.styled)
        text += legend();
    if (!sheet.particularDays.empty()) {
        text += "\n";
        // One event a line, so that a busy day stays within 80 columns.
        for (const ParticularDay& day : sheet.particularDays) {
            text += ListedDayLine(day.day, day.events.front());
            for (std::size_t e = 1; e < day.events.size(); ++e)
                text += ListedFurtherLine(day.events[e]);
        }
    }
    return text;
}

std::string YearGridText(int year, std::span<const MonthSheet> months, GridOptions options)
{
    const std::size_t width = blockWidth(options);
    const std::string between(options.weekNumbers ? BetweenMonthsWithWeeks : BetweenMonths, ' ');
    const std::size_t pageWidth = MonthsAcross * width + (MonthsAcross - 1) * between.size();
    std::string text = trimmedRight(centred(std::to_string(year), pageWidth)) + "\n";
    for (std::size_t first = 0; first < months.size(); first += MonthsAcross) {
        std::vector<std::vector<std::string>> blocks;
        std::size_t height = 0;
        for (std::size_t m = first; m < std::min(first + MonthsAcross, months.size()); ++m) {
            blocks.push_back(monthBlock(months[m], std::string(MonthNames[months[m].month]), options));
            height = std::max(height, blocks.back().size());
        }
        text += "\n";
        for (std::size_t row = 0; row < height; ++row) {
            std::string line;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                if (b > 0)
                    line += between;
                // A month of fewer weeks than its neighbours leaves its last rows blank.
                line += row < blocks[b].size() ? blocks[b][row] : std::string(width, ' ');
            }
            text += trimmedRight(line) + "\n";
        }
    }
    if (options.styled)
        text += legend();
    return text;
}
