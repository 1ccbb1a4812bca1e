// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/export_dates.h"

#include "engine/whole_file.h"
#include "engine/windows1252.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int MonthCells = 42;
constexpr int WeekCells = 7;

int CellsPerLine(int ty)
{
    return ty == ExportMonths ? MonthCells : ty == ExportWeeks ? WeekCells : 1;
}

// List columns are numbered from 1; column c shows field c - 1.
std::string_view ColumnTitle(int column)
{
    return DayListColumnTitles[column - 1];
}

// The columns a day cell holds, in order: column 1 and 4..13 that the kind takes (columns
// 2 and 3 are sort keys, never cell content).
bool InCell(int ty, int column)
{
    return (column == 1 || column >= 4) && Take_Item(ty, column);
}

std::string Header(int ty)
{
    std::string line;
    // A week line starts with its week, month, year and week of the month, a month line
    // with its month and year.
    static constexpr int weekLead[] = {10, 7, 8, 3};
    static constexpr int monthLead[] = {7, 8};
    std::span<const int> lead;
    if (ty == ExportWeeks)
        lead = weekLead;
    else if (ty == ExportMonths)
        lead = monthLead;
    for (const int column : lead) {
        line += ColumnTitle(column);
        line += ';';
    }
    for (int i = 1; i <= CellsPerLine(ty); ++i) {
        for (int column = 1; column <= DayListFieldCount; ++column) {
            if (!InCell(ty, column))
                continue;
            line += ColumnTitle(column);
            if (ty != ExportDays)
                line += std::to_string(i);
            line += ';';
        }
    }
    line += LineEnd;
    return line;
}

std::string Cell(int ty, const DayListTexts& row)
{
    std::string cell;
    for (int column = 1; column <= DayListFieldCount; ++column) {
        if (!InCell(ty, column))
            continue;
        cell += row[column - 1];
        cell += ';';
    }
    return cell;
}

std::string EmptyCells(int ty, int count)
{
    return std::string(std::size_t(count * ExportCellWidths[ty]), ';');
}

std::string Fields(const DayListTexts& row, std::initializer_list<int> fields)
{
    std::string text;
    for (const int field : fields) {
        text += row[field];
        text += ';';
    }
    return text;
}

std::string DayLines(std::span<const DayListRow> rows)
{
    std::string text;
    for (const DayListRow& row : rows) {
        text += Cell(ExportDays, TextsOf(row));
        text += LineEnd;
    }
    return text;
}

// p(j), the place of row j (from 1) in its week: 0 Monday .. 6 Sunday.
struct WeekPlace {
    int startWeekday = 0;
    int operator()(std::size_t j) const { return int((std::size_t(startWeekday) + j + 5) % 7); }
};

std::string WeekLines(std::span<const DayListRow> rows, WeekPlace place, int endWeekday)
{
    std::string text;
    std::string head;  // Sem;Mois;Année;IdxSem; of the open week
    bool weekOpen = false;
    // The days of the first week before the first day.
    std::string cells = EmptyCells(ExportWeeks, place(1));
    for (std::size_t j = 1; j <= rows.size(); ++j) {
        const DayListTexts row = TextsOf(rows[j - 1]);
        if (!weekOpen) {
            head = Fields(row, {FieldWeek, FieldMonth, FieldYear, FieldWeekOfMonth});
            weekOpen = true;
        }
        cells += Cell(ExportWeeks, row);
        if (place(j) == 6) {
            text += head + cells;
            text += LineEnd;
            cells.clear();
            weekOpen = false;
        }
    }
    // The days of the last week after the last day.
    cells += EmptyCells(ExportWeeks, (7 - endWeekday) % 7);
    if (weekOpen) {
        text += head + cells;
        text += LineEnd;
    }
    return text;
}

std::string MonthLines(std::span<const DayListRow> rows, WeekPlace place)
{
    std::string text;
    // The open month. Before any row, closing writes two empty fields and empty cells, as
    // if a month without days began at row 0.
    bool monthOpen = false;
    int month = 0;
    std::size_t firstRow = 0;
    int leading = 0;
    std::string head = ";;";
    std::string cells;

    // Completes the open month's last week up to row j's Monday and brings the line to 42
    // cells (35 when its days fill exactly four weeks).
    const auto close = [&](std::size_t j) {
        const int used = int(j - firstRow) + leading;
        const int fill = (7 - place(j)) % 7;
        cells += EmptyCells(ExportMonths, fill);
        if (used + fill < 40)
            cells += EmptyCells(ExportMonths, 7);
        text += head + cells;
        text += LineEnd;
    };

    for (std::size_t j = 1; j <= rows.size(); ++j) {
        const DayListTexts row = TextsOf(rows[j - 1]);
        if (!monthOpen || rows[j - 1].month != month) {
            if (monthOpen)
                close(j);
            monthOpen = true;
            month = rows[j - 1].month;
            firstRow = j;
            leading = place(j);
            head = Fields(row, {FieldMonth, FieldYear});
            cells = EmptyCells(ExportMonths, leading);
        }
        cells += Cell(ExportMonths, row);
    }
    close(rows.size() + 1);
    return text;
}

}  // namespace

bool IsExportKind(int ty)
{
    return ty >= ExportMonths && ty <= ExportWeeks;
}

bool Take_Item(int ty, int i)
{
    if (ty == ExportWeeks)
        return i != 7 && i != 8 && i != 10;
    if (ty == ExportMonths)
        return i != 7 && i != 8;
    return true;
}

std::string ExportFileName(int ty)
{
    const std::string_view word = ty == ExportMonths ? "Mois" : ty == ExportWeeks ? "Semaines" : "Jours";
    return "Export_" + std::string(word) + ".txt";
}

std::string ExportText(int ty, std::span<const DayListRow> rows, int startWeekday, int endWeekday)
{
    std::string text = Header(ty);
    const WeekPlace place{startWeekday};
    if (ty == ExportWeeks)
        text += WeekLines(rows, place, endWeekday);
    else if (ty == ExportMonths)
        text += MonthLines(rows, place);
    else
        text += DayLines(rows);
    return text;
}

ExportResult Export_Dates(int ty, std::span<const DayListRow> rows, int startWeekday, int endWeekday,
                          const std::filesystem::path& folder)
{
    ExportResult result;
    if (!IsExportKind(ty)) {
        result.error = "Type d'export inconnu : " + std::to_string(ty) + ".";
        return result;
    }
    result.path = folder / ExportFileName(ty);
    const std::string bytes =
        EncodeWindows1252(ExportText(ty, rows, startWeekday, endWeekday));
    result.error = WriteWholeFile(result.path, bytes);
    return result;
}
