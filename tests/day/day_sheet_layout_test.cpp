// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/day_sheet_layout.h"

#include "control_table_check.h"

#include "engine/day_info.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct DaySheetLayoutTest : ::testing::Test {
    // The sheet of day d/m/y, 15 April 2001 being today and the reference date.
    static DaySheetLayout SheetOf(int d, int m, int y)
    {
        const YearTables year = ComputeYear(y, {Region::Metropole, {15, 4, 2001}});
        DayInfo info;
        FillDayInfo(year, DayNumberOf(d, m, y), info);
        return LayOutDaySheet(info, DayNumberOf(d, m, y), DayNumberOf(15, 4, 2001), ParisPlace);
    }
};

struct SheetCase {
    int day, month, year;
    const char* caption;
    const char* weekday;
    const char* counts;
    unsigned marks;  // among rest, today and bridge
};

// Easter Sunday 2001, a leap day, the first and last days of the calendar, a bridge.
TEST_F(DaySheetLayoutTest, TextsAndMarksOfTheDay)
{
    const SheetCase cases[] = {
        {15, 4, 2001, "15 Avril 2001", "Dimanche", " 105 - 260", MarkRest | MarkToday},
        {29, 2, 2000, "29 Février 2000", "Mardi", " 60 - 306", 0},
        {1, 1, 1583, "1 Janvier 1583", "Samedi", " 1 - 364", MarkRest},
        {31, 12, 5000, "31 Décembre 5000", "Mercredi", " 365 - 0", 0},
        {14, 5, 2026, "14 Mai 2026", "Jeudi", " 134 - 231", MarkRest},   // Ascension
        {15, 5, 2026, "15 Mai 2026", "Vendredi", " 135 - 230", MarkBridge},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.caption);
        const DaySheetLayout sheet = SheetOf(c.day, c.month, c.year);
        EXPECT_EQ(sheet.caption, c.caption);
        EXPECT_EQ(sheet.weekday, c.weekday);
        EXPECT_EQ(sheet.dayNumber, std::to_string(c.day));
        EXPECT_EQ(sheet.year, std::to_string(c.year));
        EXPECT_EQ(sheet.counts, c.counts);
        EXPECT_EQ(sheet.reference, " 15 Avril 2001");
        ASSERT_EQ(sheet.cells.size(), 1u);
        const DayCell& day = sheet.cells.front();
        EXPECT_EQ(day.day, DayNumberOf(c.day, c.month, c.year));
        EXPECT_EQ(day.marks & (MarkRest | MarkToday | MarkBridge), c.marks);
    }
    EXPECT_EQ(SheetOf(15, 4, 2001).week, "Sem. :  15");
    EXPECT_EQ(SheetOf(29, 2, 2000).week, "Sem. :  9");
}

// The almanac's paragraphs at the place, the Julian day number last: the sheet may leave
// it out. 21 June 2026 in Paris' summer time; 14 July 1794 before legal time.
TEST_F(DaySheetLayoutTest, AlmanacLinesUnderTheLeaf)
{
    const struct {
        int day, month, year;
        std::vector<std::string> almanac;
    } cases[] = {
        {21, 6, 2026,
         {"Soleil : lever 5 h 47, coucher 21 h 58 (Paris, heure légale), 16 h 11 de jour",
          "Calendrier julien : 8 juin 2026", "Jour julien : 2461213"}},
        {14, 7, 1794,
         {"Soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local), 15 h 49 de jour",
          "Calendrier républicain : Sextidi 26 messidor an II, Sauge", "Calendrier julien : 3 juillet 1794",
          "Jour julien : 2376500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(SheetOf(c.day, c.month, c.year).almanac, c.almanac);
    }
}

// The sheet's one cell covers the sheet panel, not the reference panel above it.
TEST_F(DaySheetLayoutTest, CellAtFindsTheDayOnTheSheetPanelOnly)
{
    const DaySheetLayout sheet = SheetOf(15, 4, 2001);
    const TwipsBox panel = WindowBoxOf(DaySheetControls, "Frame31");
    EXPECT_EQ(sheet.cells.front().box, panel);
    const TwipsBox jour = WindowBoxOf(DaySheetControls, "Jour3");
    const DayCell* found = CellAt(sheet, {jour.left + 10, jour.top + 10});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->day, DayNumberOf(15, 4, 2001));
    const TwipsBox ref = WindowBoxOf(DaySheetControls, "Ref3");
    EXPECT_EQ(CellAt(sheet, {ref.left + 10, ref.top + 10}), nullptr);
}

// The sheet's window is 3495 x 5265 twips.
TEST_F(DaySheetLayoutTest, EveryControlInsideItsPanel)
{
    ExpectControlsInside(DaySheetControls, 3495, 6345);
    EXPECT_EQ(WindowBoxOf(DaySheetControls, "Delta3"), (TwipsBox{120 + 1680 + 120, 120 + 0 + 320, 1215, 285}));
    EXPECT_EQ(WindowBoxOf(DaySheetControls, "Frame31"), PlaceOf(DaySheetControls, "Frame31").box);
    EXPECT_THROW(PlaceOf(DaySheetControls, "Frame99"), std::logic_error);
}

}  // namespace
