// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/spoken_rows.h"

#include "engine/moon.h"
#include "engine/noaccent.h"
#include "engine/spoken_day.h"
#include "engine/tables.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace {

// The day in words names a feast by its full name and again by the grid's saint cell,
// which for some feasts is the same word in capitals ("Toussaint, TOUSSAINT"): each part
// is said once, capitals and accents aside.
std::string WithoutRepeatedParts(std::string_view spoken)
{
    constexpr std::string_view Separator = ", ";
    std::set<std::string> said;
    std::string text;
    while (!spoken.empty()) {
        const std::size_t end = std::min(spoken.find(Separator), spoken.size());
        const std::string_view part = spoken.substr(0, end);
        if (said.insert(Noaccent(part, 0)).second)
            text.append(text.empty() ? "" : Separator).append(part);
        spoken.remove_prefix(std::min(end + Separator.size(), spoken.size()));
    }
    return text;
}

}  // namespace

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
           + WithoutRepeatedParts(SpokenDay(DayNumberOf(row.day, row.month, row.year), context))
           + ", semaine "
           + std::to_string(row.week);
}
