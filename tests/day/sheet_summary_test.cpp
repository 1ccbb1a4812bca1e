// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/sheet_summary.h"

#include "day/date_difference.h"
#include "engine/spoken_day.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DayNumber D(int day, int month, int year)
{
    return DayNumberOf(day, month, year);
}

// The day as every window says it, then what only the sheet shows: its week, its rank
// in the year and the days left ("Sem." and "106 - 259"), and the difference box.
TEST(SheetSummary, TheSpokenDayThenWhatTheSheetAdds)
{
    const CalendarContext context{Region::Metropole, {17, 4, 2001}};
    const struct {
        const char* rule;
        DayNumber shown, reference;
        int mode;
        const char* added;
    } cases[] = {
        {"a day after the reference", D(16, 4, 2001), D(15, 4, 2001), DeltaDays,
         ", semaine 16, 106e jour de l'année, 259 jours restants, 1 jour après la date de référence"},
        {"the first day of the year, in years, months and days", D(1, 1, 2001), D(15, 4, 2001), DeltaYmd,
         ", semaine 1, 1er jour de l'année, 364 jours restants, 3 mois et 14 jours avant la date de référence"},
        {"the last day of a leap year, in weeks", D(31, 12, 2000), D(15, 4, 2001), DeltaWeeks,
         ", semaine 52, 366e jour de l'année, 0 jour restant, 15 semaines avant la date de référence"},
        {"the reference day", D(15, 4, 2001), D(15, 4, 2001), DeltaDays,
         ", semaine 15, 105e jour de l'année, 260 jours restants, la date de référence"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SheetSummary(c.shown, c.reference, c.mode, context),
                  SpokenDay(c.shown, context) + c.added);
    }
}

} // namespace
