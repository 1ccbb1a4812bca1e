// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/day_list.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>

// The export of the day list as ";"-separated text for a spreadsheet, in three shapes:
// one line per day, per week (Monday to Sunday) or per month (a grid of 42 day cells).

enum ExportKind : int { ExportMonths = 1, ExportDays = 2, ExportWeeks = 3 };

bool IsExportKind(int ty);

// ExportCellWidths[ty]: the fields of one day cell of an export of kind ty, which is also
// the number of ";" of an empty cell. Index 0 is unused.
inline constexpr std::array<int, 4> ExportCellWidths = {0, 9, 11, 8};

// Whether list column i (1..13) goes into the day cells of an export of kind ty: the
// month's name and the year stand once at the start of a week or month line instead, and
// a week line starts with its week number.
bool Take_Item(int ty, int i);

// "Export_Mois.txt", "Export_Jours.txt" or "Export_Semaines.txt" for kind 1..3.
std::string ExportFileName(int ty);

// The file's text for kind ty (1..3), UTF-8 with CRLF line ends: the header line, then the
// rows in the given order. A row's place in the week is taken from its position j (1 for
// the first) as if it were the day j - 1 days after a first day of week-day startWeekday
// (0 Sunday .. 6 Saturday); the last week is completed as if the last day were of
// week-day endWeekday.
std::string ExportText(int ty, std::span<const DayListRow> rows, int startWeekday, int endWeekday);

struct ExportResult {
    std::filesystem::path path;  // the file written, or that could not be
    std::string error;           // empty on success, else a French message
    bool ok() const { return error.empty(); }
};

// Export_Dates: writes ExportText of the rows, with the week days of the first and last
// day of the span they were listed from, in Windows-1252, to ExportFileName(ty) in `folder`,
// replacing the file only once the new one is complete (WriteWholeFile). A kind outside
// 1..3, a file that cannot be created or written, a target that is not a regular file
// give an error and no success, and leave any earlier file as it was.
ExportResult Export_Dates(int ty, std::span<const DayListRow> rows, int startWeekday, int endWeekday,
                          const std::filesystem::path& folder);
