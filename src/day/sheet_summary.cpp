// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/sheet_summary.h"

#include "day/date_difference.h"
#include "engine/day_info.h"
#include "engine/spoken_day.h"

std::string SheetSummary(DayNumber shown, DayNumber reference, int deltaMode,
                         const CalendarContext& context)
{
    DayInfo info;
    FillDayInfo(shown, context, info);
    // Day 1 reads "1er" and any other rank takes "e", so 106 gives "106e".
    const std::string rank = info.DayOfYear == 1 ? "1er" : std::to_string(info.DayOfYear) + "e";
    // The singular is used only for 1 or 0 days left, so the year's last day reads "0 jour
    // restant".
    const std::string left = std::to_string(info.DaysLeft) + (info.DaysLeft > 1 ? " jours restants" : " jour restant");
    return SpokenDay(shown, context) + ", semaine " + std::to_string(info.WeekNumber) + ", " + rank
           + " jour de l'année, " + left + ", " + SpokenDelta(deltaMode, reference, shown);
}
