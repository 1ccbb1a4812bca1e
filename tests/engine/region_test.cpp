// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_numbers.h"
#include "engine/region.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RegionTest : public testing::Test {
protected:
};

constexpr CalendarContext NoToday{};

struct Added {
    int day, month;
    const char* label;
};

// The days a region adds to the mainland's in a year: those whose label or flags differ.
std::vector<CivilDate> changedDays(const YearTables& region, const YearTables& mainland)
{
    std::vector<CivilDate> days;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= region.MonthLengths[m]; ++d)
            if (region.DayNames[d][m] != mainland.DayNames[d][m] || region.flags(d, m) != mainland.flags(d, m))
                days.push_back({d, m, region.Year});
    return days;
}

TEST_F(RegionTest, EachRegionAddsItsOwnHolidaysAsRestDays)
{
    // 2026: Easter on 5 April, so Good Friday on 3 April.
    const struct {
        Region region;
        std::vector<Added> added;
    } cases[] = {
        {Region::Metropole, {}},
        {Region::AlsaceMoselle, {{3, 4, "VEND. SAINT"}, {26, 12, "ST ÉTIENNE"}}},
        {Region::Guadeloupe, {{3, 4, "VEND. SAINT"}, {27, 5, "ABOL. ESCLAV."}, {21, 7, "V. SCHŒLCHER"}}},
        {Region::Martinique, {{3, 4, "VEND. SAINT"}, {22, 5, "ABOL. ESCLAV."}, {21, 7, "V. SCHŒLCHER"}}},
        {Region::Guyane, {{3, 4, "VEND. SAINT"}, {10, 6, "ABOL. ESCLAV."}}},
        {Region::Reunion, {{20, 12, "ABOL. ESCLAV."}}},
        {Region::Mayotte, {{27, 4, "ABOL. ESCLAV."}}},
    };
    const YearTables mainland = ComputeYear(2026, NoToday);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NamesOf(c.region).key));
        const YearTables t = ComputeYear(2026, {c.region, {}});
        EXPECT_EQ(t.region, c.region);
        ASSERT_EQ(t.RegionalDays.size(), c.added.size());
        std::vector<CivilDate> expectedDays;
        for (std::size_t i = 0; i < c.added.size(); ++i) {
            const Added& a = c.added[i];
            expectedDays.push_back({a.day, a.month, 2026});
            EXPECT_EQ(t.RegionalDays[i].day, DayNumberOf(a.day, a.month, 2026));
            EXPECT_EQ(LabelOf(t.RegionalDays[i].feast), a.label);
            // Named in front of the mainland's label, like the other holidays.
            EXPECT_EQ(t.DayNames[a.day][a.month], std::string(a.label) + "/" + mainland.DayNames[a.day][a.month]);
            EXPECT_NE(t.flags(a.day, a.month) & DF_REST, 0);
        }
        // Nothing else changes, bridges aside (none of these days makes one in 2026 but
        // in Guadeloupe and Martinique, below).
        if (c.region != Region::Guadeloupe && c.region != Region::Martinique) {
            EXPECT_EQ(changedDays(t, mainland), expectedDays);
        }
        EXPECT_EQ(t.SpecialDays, mainland.SpecialDays);
    }
}

TEST_F(RegionTest, BridgesFormAroundTheRegionsHolidays)
{
    const struct {
        Region region;
        CivilDate day;
        bool bridge;
        const char* why;
    } cases[] = {
        {Region::Metropole, {26, 12, 2025}, true, "a Friday between Christmas and Saturday"},
        {Region::AlsaceMoselle, {26, 12, 2025}, false, "a holiday, not a working day"},
        {Region::Metropole, {20, 7, 2026}, false, "Monday before an ordinary Tuesday"},
        {Region::Martinique, {20, 7, 2026}, true, "between Sunday and Victor Schœlcher's Tuesday"},
        {Region::Guadeloupe, {26, 5, 2026}, true, "between Whit Monday and 27 May"},
        {Region::Metropole, {26, 5, 2026}, false, "after Whit Monday, before a working day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const YearTables t = ComputeYear(c.day.year, {c.region, {}});
        EXPECT_EQ((t.flags(c.day.day, c.day.month) & DF_BRIDGE) != 0, c.bridge);
    }
}

TEST_F(RegionTest, EachRuleStartsInItsFirstYear)
{
    const struct {
        Region region;
        CivilDate firstDay;  // the rule's day in its first year
        bool fixed;          // false for Good Friday, whose date moves
    } cases[] = {
        {Region::AlsaceMoselle, {18, 4, 1919}, false},
        {Region::AlsaceMoselle, {26, 12, 1919}, true},
        {Region::Guadeloupe, {21, 7, 1914}, true},
        {Region::Martinique, {21, 7, 1914}, true},
        {Region::Guadeloupe, {19, 4, 1946}, false},
        {Region::Martinique, {19, 4, 1946}, false},
        {Region::Guyane, {19, 4, 1946}, false},
        {Region::Reunion, {20, 12, 1983}, true},
        {Region::Guadeloupe, {27, 5, 1984}, true},
        {Region::Martinique, {22, 5, 1984}, true},
        {Region::Guyane, {10, 6, 1984}, true},
        {Region::Mayotte, {27, 4, 1984}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NamesOf(c.region).key << " " << c.firstDay.day << "/" << c.firstDay.month);
        const int y = c.firstDay.year;
        const auto hasDay = [&](const YearTables& t, int day, int month) {
            const DayNumber n = DayNumberOf(day, month, t.Year);
            for (const RegionalHoliday& h : t.RegionalDays)
                if (h.day == n)
                    return true;
            return false;
        };
        const YearTables first = ComputeYear(y, {c.region, {}});
        EXPECT_TRUE(hasDay(first, c.firstDay.day, c.firstDay.month));
        // The year before has one holiday fewer: this one.
        const YearTables before = ComputeYear(y - 1, {c.region, {}});
        EXPECT_LT(before.RegionalDays.size(), first.RegionalDays.size());
        if (c.fixed) {
            EXPECT_FALSE(hasDay(before, c.firstDay.day, c.firstDay.month));
        }
    }
}

TEST_F(RegionTest, TablesForFollowsTheContextsRegion)
{
    const CalendarContext metropole{Region::Metropole, {12, 12, 2026}};
    const CalendarContext alsaceMoselle{Region::AlsaceMoselle, {12, 12, 2026}};
    const auto mainland = TablesFor(2025, metropole);
    const auto alsace = TablesFor(2025, alsaceMoselle);
    EXPECT_EQ(alsace->region, Region::AlsaceMoselle);
    EXPECT_NE(alsace->flags(26, 12) & DF_REST, 0);
    EXPECT_EQ(mainland->flags(26, 12) & DF_REST, 0);  // held tables stay as they were
    EXPECT_EQ(TablesFor(2025, metropole), mainland);  // kept: not computed again
    EXPECT_EQ(TablesFor(2025, metropole)->flags(26, 12) & DF_REST, 0);
}

TEST_F(RegionTest, KeysNameTheRegions)
{
    const std::string list = RegionKeyList();
    for (const RegionNames& r : RegionTable) {
        EXPECT_EQ(RegionOfKey(r.key), r.region);
        EXPECT_EQ(NamesOf(r.region).name, r.name);
        EXPECT_NE(list.find(r.key), std::string::npos);
    }
    EXPECT_EQ(list.substr(0, 11), "metropole, ");
    for (const char* bad : {"", "Metropole", "alsace", "réunion", "alsace-moselle "})
        EXPECT_FALSE(RegionOfKey(bad)) << bad;
}

}  // namespace
