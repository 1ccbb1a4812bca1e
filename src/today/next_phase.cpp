// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today/next_phase.h"

#include "engine/moon.h"
#include "engine/tables.h"

namespace {

constexpr int SearchDays = 11;  // a principal phase comes at least every 8 days

}  // namespace

std::optional<PhaseDay> NextPhaseAfter(DayNumber t)
{
    if (t >= LastDayNumber - SearchDays)
        return std::nullopt;
    for (int k = 1; k <= SearchDays; ++k) {
        const int code = MoonPhaseOf(t + DayNumberToJulian + k).code;
        if (code != 0)
            return PhaseDay{code, t + k};
    }
    return std::nullopt;
}

std::string NextPhaseCaption(const PhaseDay& phase)
{
    // StatLabels' columns 8..11 hold "NL", "PQ", "PL", "DQ" for the codes 1..4.
    const CivilDate date = DateOfDayNumber(phase.day);
    return std::string(StatLabels[std::size_t(phase.code + 7)]) + " le\n" + std::to_string(date.day) + "/" +
           std::to_string(date.month);
}
