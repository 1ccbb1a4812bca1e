// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the day list: the values of a listed day. The statistics engine makes the
// rows; the day list window shows and sorts them and the export writes them, as the
// thirteen texts of DayListTexts, field f shown in list column f + 1.

struct DayListRow {
    int number = 0;       // rows in the list once this one was added
    int month = 0;        // 1..12
    int weekOfMonth = 0;  // Sundays of the month before the day
    int phase = 0;        // moon code: 0 none, 1..4
    int weekday = 0;      // 0 Sunday .. 6 Saturday
    int day = 0;
    int year = 0;
    std::string feast;    // the first component of the day's label
    int week = 0;         // the list's week number
    int dayOfYear = 0;    // 1 for 1 January
    int daysLeft = 0;     // 0 on 31 December
    int flags = 0;        // DF_*
};

inline constexpr int DayListFieldCount = 13;
using DayListTexts = std::array<std::string, DayListFieldCount>;

// Field indexes of a row (list column = field + 1).
enum DayListField : int {
    FieldNumber = 0,       // "N°": rows in the list once this one was added, width 4
    FieldSortedMonth = 1,  // "Mois trié": month 1..12, width 2
    FieldWeekOfMonth = 2,  // "IdxSem": Sundays of the month before the day
    FieldMoon = 3,         // "Lune": "NL", "PQ", "PL", "DQ" or empty
    FieldWeekday = 4,      // "JourSem"
    FieldDay = 5,          // "Jour": width 2
    FieldMonth = 6,        // "Mois": the month's name
    FieldYear = 7,         // "Année"
    FieldFeast = 8,        // "Fête": the first component of the day's label
    FieldWeek = 9,         // "Sem": week number, width 2
    FieldDayOfYear = 10,   // "JNum": 1 for 1 January
    FieldDaysLeft = 11,    // "JRes": 0 on 31 December
    FieldType = 12,        // "Typ": the day's DF_* flags
};

// The texts of a row, by field, as the list shows them and the export writes them.
DayListTexts TextsOf(const DayListRow& row);

// The column titles of the day list, by field.
extern const std::array<std::string_view, DayListFieldCount> DayListColumnTitles;

// The field whose column bears this title, or nothing for an unknown title.
std::optional<int> DayListFieldOfTitle(std::string_view title);

// The field a click on the column of `field` sorts by: the month's name sorts by the
// month number so that months come in calendar order; every other column by itself.
int DayListSortField(int field);

// Sorts rows by the text of one field as the list view does: plain character order
// (the numeric fields padded with spaces sort as numbers, the others as texts: "10"
// before "9"), equal texts keeping their order. `field` must be 0..12.
void SortDayList(std::vector<DayListRow>& rows, int field, bool descending);
