// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/month_sheet.h"

#include <span>
#include <string>

// Month grids as terminal text, in the layout French users know from cal and ncal: the
// month's name and year centred, the header "Lu Ma Me Je Ve Sa Di", weeks from Monday,
// each day right-aligned under its week day.

struct GridOptions {
    bool weekNumbers = false;  // the ISO week at the left of each row
    // Rest days, holidays and bridges in colour and today in reverse video (ECMA-48 SGR
    // sequences), with a legend line; plain text without.
    bool styled = false;
};

// One month: its grid, the legend when styled, then after a blank line its particular
// days as `annee` lists them, a day's further events on the lines below its first, in
// the same column. Lines end without blanks.
std::string MonthGridText(const MonthSheet& sheet, GridOptions options);

// A year's twelve months three across, as `cal -y` lays them out, under the year centred;
// the legend at the end when styled. months holds January to December.
std::string YearGridText(int year, std::span<const MonthSheet> months, GridOptions options);
