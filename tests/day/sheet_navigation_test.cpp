// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/sheet_navigation.h"

#include "engine/day_label.h"
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DayNumber D(int day, int month, int year)
{
    return DayNumberOf(day, month, year);
}

constexpr DayNumber None = -1;

DayNumber Or(std::optional<DayNumber> day)
{
    return day.value_or(None);
}

// A search from a shown day, forward (+1) or backward (-1), and the day it should find.
struct StepCase {
    const char* rule;
    DayNumber shown;
    int step;
    DayNumber target;
};

TEST(StepOfButton, LeftForwardOthersBackward)
{
    EXPECT_EQ(StepOfButton(1), 1);
    EXPECT_EQ(StepOfButton(2), -1);
    EXPECT_EQ(StepOfButton(4), -1);
}

TEST(UnitTarget, DaysWeeksMonthsYears)
{
    const struct {
        const char* rule;
        SheetUnit unit;
        DayNumber shown;
        int step;
        DayNumber target;
    } cases[] = {
        {"next day", SheetUnit::Day, D(15, 4, 2001), 1, D(16, 4, 2001)},
        {"previous day across a year", SheetUnit::Day, D(1, 1, 2001), -1, D(31, 12, 2000)},
        {"nothing before 1 January 1583", SheetUnit::Day, D(1, 1, 1583), -1, None},
        {"nothing after 31 December 5000", SheetUnit::Day, D(31, 12, 5000), 1, None},
        {"a week later", SheetUnit::Week, D(28, 12, 2001), 1, D(4, 1, 2002)},
        {"a week earlier", SheetUnit::Week, D(15, 4, 2001), -1, D(8, 4, 2001)},
        {"no week beyond 5000", SheetUnit::Week, D(25, 12, 5000), 1, None},
        {"the last week", SheetUnit::Week, D(24, 12, 5000), 1, D(31, 12, 5000)},
        {"no week before 1583", SheetUnit::Week, D(7, 1, 1583), -1, None},
        {"31 February runs over", SheetUnit::Month, D(31, 1, 2001), 1, D(3, 3, 2001)},
        {"back from 31 March runs over", SheetUnit::Month, D(31, 3, 2001), -1, D(3, 3, 2001)},
        {"31 April runs over", SheetUnit::Month, D(31, 3, 2001), 1, D(1, 5, 2001)},
        {"December to January", SheetUnit::Month, D(15, 12, 2001), 1, D(15, 1, 2002)},
        {"January to December", SheetUnit::Month, D(15, 1, 2001), -1, D(15, 12, 2000)},
        {"no month after December 5000", SheetUnit::Month, D(15, 12, 5000), 1, None},
        {"no month before January 1583", SheetUnit::Month, D(15, 1, 1583), -1, None},
        {"29 February becomes 1 March", SheetUnit::Year, D(29, 2, 2000), 1, D(1, 3, 2001)},
        {"29 February a year back", SheetUnit::Year, D(29, 2, 2000), -1, D(1, 3, 1999)},
        {"next year", SheetUnit::Year, D(15, 4, 2001), 1, D(15, 4, 2002)},
        {"no year after 5000", SheetUnit::Year, D(1, 1, 5000), 1, None},
        {"no year before 1583", SheetUnit::Year, D(31, 12, 1583), -1, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Or(UnitTarget(c.unit, c.shown, c.step)), c.target);
    }
}

// Phases of 2001 from the published tables (universal time; the program shows local
// time, one hour later, which keeps each of these on its date): first quarter 1 April
// 10h49, full moon 8 April 3h22, last quarter 15 April 15h31, new moon 23 April 15h26.
TEST(MoonPhaseTarget, NextAndPreviousPrincipalPhase)
{
    const StepCase cases[] = {
        {"from a full moon, never the same day", D(8, 4, 2001), 1, D(15, 4, 2001)},
        {"back from a full moon", D(8, 4, 2001), -1, D(1, 4, 2001)},
        {"between two phases", D(18, 4, 2001), 1, D(23, 4, 2001)},
        {"back between two phases", D(18, 4, 2001), -1, D(15, 4, 2001)},
        {"nothing before 1583", D(1, 1, 1583), -1, None},
        {"nothing after 5000", D(31, 12, 5000), 1, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Or(MoonPhaseTarget(c.shown, c.step)), c.target);
    }
}

// Bridge days of 2001: 30 April, 7 May, 25 May, 2 November, 24 and 31 December; of
// 2008: 2 May, 9 May, 10 November, 26 December. 1 January 2009 is a Thursday, so
// Friday 2 January 2009 lies between a holiday and a Saturday.
TEST(SeekDayTarget, BridgeDays)
{
    const StepCase cases[] = {
        {"next bridge", D(15, 4, 2001), 1, D(30, 4, 2001)},
        {"previous bridge", D(2, 11, 2001), -1, D(25, 5, 2001)},
        {"from a bridge to the next", D(24, 12, 2001), 1, D(31, 12, 2001)},
        {"from a bridge to the previous", D(31, 12, 2001), -1, D(24, 12, 2001)},
        {"into the next year", D(26, 12, 2008), 1, D(2, 1, 2009)},
        {"back into the previous year", D(2, 1, 2009), -1, D(26, 12, 2008)},
        {"first of a year", D(1, 1, 2008), 1, D(2, 5, 2008)},
        {"nothing after 5000", D(31, 12, 5000), 1, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Or(SeekDayTarget(c.shown, c.step, IsBridgeDay, CalendarContext{})), c.target);
    }
}

TEST(SeekDayTarget, ExaminesTheNext366DaysOnly)
{
    int examined = 0;
    DayNumber last = 0;
    const auto never = [&](const YearTables& year, int day, int month) {
        ++examined;
        last = DayNumberOf(day, month, year.Year);
        return false;
    };
    const DayNumber shown = D(15, 4, 2001);
    EXPECT_FALSE(SeekDayTarget(shown, -1, never, CalendarContext{}));
    EXPECT_EQ(examined, 366);
    EXPECT_EQ(last, shown - 366);
}

TEST(NameAtHalf, LineUnderThePointer)
{
    EXPECT_EQ(NameAtHalf("PÂQUES\nRichard", true), "PÂQUES");
    EXPECT_EQ(NameAtHalf("PÂQUES\nRichard", false), "Richard");
    EXPECT_EQ(NameAtHalf("Marie", true), "Marie");
    EXPECT_EQ(NameAtHalf("Marie", false), "Marie");
}

TEST(LabelCellNames, WholeCellOrBesideASlash)
{
    const struct {
        const char* cell;
        const char* name;
        bool names;
    } cases[] = {
        {"Marie", "Marie", true},
        {"J. DE L'AN/Marie", "Marie", true},
        {"J. DE L'AN/Marie", "J. DE L'AN", true},
        {"ASCENSION/F. TRAVAIL/Jérémie", "F. TRAVAIL", true},
        {"Marie", "Mari", false},
        {"Marie", "marie", false},
        {"J. DE L'AN/Marie", "J. de l'An", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " / " + c.name);
        EXPECT_EQ(LabelCellNames(c.cell, c.name), c.names);
    }
}

// Easter: 23 April 2000, 15 April 2001, 31 March 2002.
TEST(NameSearchTarget, SameNameOneYearAway)
{
    const std::string saint = NameAtHalf(Day_Label(TablesFor(2001, CalendarContext{})->DayNames[15][4], 2), false);
    const struct {
        const char* rule;
        DayNumber shown;
        int step;
        std::string name;
        NameSearchResult::Status status;
        DayNumber day;
    } cases[] = {
        {"Easter next year", D(15, 4, 2001), 1, "PÂQUES", NameSearchResult::Found, D(31, 3, 2002)},
        {"Easter a year back", D(15, 4, 2001), -1, "PÂQUES", NameSearchResult::Found,
         D(23, 4, 2000)},
        {"the saint keeps its date", D(15, 4, 2001), 1, saint, NameSearchResult::Found,
         D(15, 4, 2002)},
        {"a name on no day", D(15, 4, 2001), 1, "Personne", NameSearchResult::NotFound, 0},
        {"found in 5001", D(15, 4, 5000), 1, saint, NameSearchResult::OutOfRange, D(15, 4, 5001)},
        {"found in 1582", D(15, 4, 1583), -1, saint, NameSearchResult::OutOfRange, D(15, 4, 1582)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const NameSearchResult found = NameSearchTarget(c.shown, c.step, c.name, CalendarContext{});
        EXPECT_EQ(found.status, c.status);
        if (c.status != NameSearchResult::NotFound) {
            EXPECT_EQ(found.day, c.day);
        }
    }
}

} // namespace
