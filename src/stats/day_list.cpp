// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/day_list.h"

#include "engine/tables.h"
#include "stats/statistics.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::string RightAligned(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

const std::array<std::string_view, DayListFieldCount> DayListColumnTitles = {
    "N°", "Mois trié", "IdxSem", "Lune", "JourSem", "Jour", "Mois",
    "Année", "Fête", "Sem", "JNum", "JRes", "Typ",
};

DayListTexts TextsOf(const DayListRow& row)
{
    DayListTexts texts;
    texts[FieldNumber] = RightAligned(row.number, 4);
    texts[FieldSortedMonth] = RightAligned(row.month, 2);
    texts[FieldWeekOfMonth] = std::to_string(row.weekOfMonth);
    if (row.phase >= 1 && row.phase <= 4)
        texts[FieldMoon] = StatLabels[SC_NewMoon - 1 + row.phase];
    texts[FieldWeekday] = WeekdayNames[row.weekday];
    texts[FieldDay] = RightAligned(row.day, 2);
    texts[FieldMonth] = MonthNames[row.month];
    texts[FieldYear] = std::to_string(row.year);
    texts[FieldFeast] = row.feast;
    texts[FieldWeek] = RightAligned(row.week, 2);
    texts[FieldDayOfYear] = std::to_string(row.dayOfYear);
    texts[FieldDaysLeft] = std::to_string(row.daysLeft);
    texts[FieldType] = std::to_string(row.flags);
    return texts;
}

std::optional<int> DayListFieldOfTitle(std::string_view title)
{
    const auto it = std::find(DayListColumnTitles.begin(), DayListColumnTitles.end(), title);
    if (it == DayListColumnTitles.end())
        return std::nullopt;
    return static_cast<int>(it - DayListColumnTitles.begin());
}

int DayListSortField(int field)
{
    return field == FieldMonth ? FieldSortedMonth : field;
}

void SortDayList(std::vector<DayListRow>& rows, int field, bool descending)
{
    // Each row's text once, then the rows in the order of their texts. UTF-8 byte order
    // is code point order, the order the list view's texts compare in.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(TextsOf(rows[i])[static_cast<std::size_t>(field)], i);
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    std::vector<DayListRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}
