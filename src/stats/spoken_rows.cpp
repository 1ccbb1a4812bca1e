// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/spoken_rows.h"

#include "engine/moon.h"
#include "engine/spoken_day.h"
#include "engine/tables.h"

#include <string_view>

std::string SpokenStatRow(const StatResult& result, int category)
{
    std::string text = category >= SC_NewMoon && category <= SC_LastQuarter
                           ? std::string(PhaseName(category - SC_NewMoon + 1))
                           : std::string(StatLabels[std::size_t(category)]);
    const std::string value = StatValueTexts(result)[std::size_t(category)];
    if (!value.empty())
        text += " : " + value;
    if (StandsOut(result, category))
        text += ", plus fréquent que d'habitude";
    return text;
}

std::string SpokenDayListRow(const DayListRow& row, const CalendarContext& context)
{
    return "n° " + std::to_string(row.number) + ", "
           + SpokenDay(DayNumberOf(row.day, row.month, row.year), context)
           + ", semaine "
           + std::to_string(row.week);
}
