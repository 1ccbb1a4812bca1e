// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today/next_phase.h"

#include "engine/tables.h"

#include <gtest/gtest.h>

namespace {

// Phases of January 2025 as published (UT): first quarter 6 January 23:56, full moon
// 13 January 22:27; the strip's days run from 23h UT, so the quarter falls on the 7th.
TEST(NextPhase, TheFirstPhaseWithinElevenDays)
{
    const struct {
        const char* rule;
        DayNumber today;
        std::optional<PhaseDay> next;
        const char* caption;
    } cases[] = {
        {"first quarter five days on", DayNumberOf(2, 1, 2025),
         PhaseDay{2, DayNumberOf(7, 1, 2025)}, "PQ le\n7/1"},
        {"full moon the next day", DayNumberOf(12, 1, 2025), PhaseDay{3, DayNumberOf(13, 1, 2025)},
         "PL le\n13/1"},
        {"the day of a phase looks for the next one", DayNumberOf(7, 1, 2025),
         PhaseDay{3, DayNumberOf(13, 1, 2025)}, "PL le\n13/1"},
        {"last day searched: 19 December 5000", LastDayNumber - 12,
         PhaseDay{4, DayNumberOf(23, 12, 5000)}, "DQ le\n23/12"},
        {"no search from 20 December 5000 on", LastDayNumber - 11, std::nullopt, ""},
        {"nor on the last day", LastDayNumber, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::optional<PhaseDay> next = NextPhaseAfter(c.today);
        ASSERT_EQ(next.has_value(), c.next.has_value());
        if (!next)
            continue;
        EXPECT_EQ(next->code, c.next->code);
        EXPECT_EQ(next->day, c.next->day);
        EXPECT_EQ(NextPhaseCaption(*next), c.caption);
    }
}

}  // namespace
