// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/almanac_text.h"
#include "engine/civil_time.h"
#include "engine/sun.h"
#include "engine/utf8.h"

#include <gtest/gtest.h>

namespace {

const Place& placeOf(const char* key)
{
    static std::vector<Place> places;
    places.push_back(*PlaceOfKey(key));
    return places.back();
}

long long unixSecondsOf(int day, int month, int year, int hour)
{
    return (static_cast<long long>(DayNumberOf(day, month, year)) - 719529) * 86400 + hour * 3600;
}

TEST(CivilTimeTest, LegalTimeFromTheDatabaseAndLocalMeanTimeBeforeIt)
{
    const struct {
        const char* place;
        int day, month, year;
        int seconds;
        bool legal;
    } cases[] = {
        {"paris", 1, 3, 1891, 564, false},     // 2.35° east
        {"paris", 1, 4, 1891, 561, true},      // Paris mean time, the legal time from 1891
        {"paris", 1, 1, 2026, 3600, true},
        {"paris", 1, 7, 2026, 7200, true},
        {"paris", 1, 7, 2095, 7200, true},     // beyond the listed changes
        {"paris", 1, 1, 2095, 3600, true},
        {"brest", 1, 3, 1850, -1078, false},   // the town's own mean time, not Paris'
        {"mamoudzou", 1, 1, 1900, 10855, false},
        {"mamoudzou", 1, 1, 2000, 10800, true},
        {"cayenne", 1, 7, 2026, -10800, true},
        {"saint-denis", 1, 7, 2026, 14400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.year) + "-" + std::to_string(c.month));
        const CivilOffset offset = CivilOffsetAt(placeOf(c.place), unixSecondsOf(c.day, c.month, c.year, 12));
        EXPECT_EQ(offset.seconds, c.seconds);
        EXPECT_EQ(offset.legalTime, c.legal);
    }
}

TEST(CivilTimeTest, AZoneTheDatabaseLacksGivesLocalMeanTime)
{
    Place nowhere = ParisPlace;
    nowhere.zone = "Europe/Nulle_part";
    const CivilOffset offset = CivilOffsetAt(nowhere, unixSecondsOf(1, 7, 2026, 12));
    EXPECT_EQ(offset.seconds, 564);
    EXPECT_FALSE(offset.legalTime);
}

// Sunrise and sunset to the minute as the almanac line shows them. PyEphem (upper limb,
// horizon lowered by 34') gives, in the same order: Paris 5:46:58, 21:57:51; 8:41:15,
// 16:56:04; 7:34:48, 20:16:49; Brest 6:16:34, 22:22:59 (16:06:25 of day); Cayenne
// 6:22:37, 18:14:07.
TEST(SunTest, RiseSetAndDayLength)
{
    const struct {
        const char* place;
        int day, month, year;
        const char* line;
    } cases[] = {
        {"paris", 21, 6, 2026, "Soleil : lever 5 h 47, coucher 21 h 58 (Paris, heure légale), 16 h 11 de jour"},
        {"paris", 21, 12, 2026, "Soleil : lever 8 h 41, coucher 16 h 56 (Paris, heure légale), 8 h 15 de jour"},
        {"paris", 29, 3, 2026, "Soleil : lever 7 h 35, coucher 20 h 17 (Paris, heure légale), 12 h 42 de jour"},
        {"brest", 21, 6, 2026, "Soleil : lever 6 h 17, coucher 22 h 23 (Brest, heure légale), 16 h 07 de jour"},
        {"cayenne", 1, 12, 2026, "Soleil : lever 6 h 23, coucher 18 h 14 (Cayenne, heure légale), 11 h 51 de jour"},
        {"paris", 14, 7, 1789, "Soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local),"},
        {"69.65,18.96", 21, 6, 2026, "Soleil : toujours levé, jour polaire (69,65° N 18,96° E, heure légale de Lille)"},
        {"-78.2,15.6", 21, 6, 2026, "Soleil : toujours couché, nuit polaire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Place& place = placeOf(c.place);
        const std::vector<std::string> lines = SunLines(SunOf(DayNumberOf(c.day, c.month, c.year), place), place);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.line);
        for (const std::string& line : lines)
            EXPECT_LE(Utf8CharCount(line), 80U);
    }
}

// Near the polar circles a day may have a set without a rise, or a set before its rise:
// every day of a year still gives times on that day, a daylight of at most a day, and
// lines within 80 columns.
TEST(SunTest, HighLatitudesGiveSoundDays)
{
    for (const char* key : {"66.5,25.7", "68.5,17.4", "-67,140", "72,-40"}) {
        SCOPED_TRACE(key);
        const Place& place = placeOf(key);
        int polar = 0;
        for (DayNumber n = DayNumberOf(1, 1, 2026); n < DayNumberOf(1, 1, 2027); ++n) {
            const SunDay sun = SunOf(n, place);
            for (const std::optional<double>& event : {sun.rise, sun.set}) {
                if (event) {
                    EXPECT_GE(*event, 0);
                    EXPECT_LT(*event, 86400);
                }
            }
            if (sun.daylight) {
                EXPECT_GE(*sun.daylight, 0);
                EXPECT_LE(*sun.daylight, 86400);
            }
            EXPECT_FALSE(sun.alwaysUp && sun.alwaysDown);
            polar += sun.alwaysUp || sun.alwaysDown;
            for (const std::string& line : SunLines(sun, place))
                EXPECT_LE(Utf8CharCount(line), 80U);
        }
        EXPECT_GT(polar, 0);
    }
}

TEST(AlmanacTextTest, TheDaysLines)
{
    const struct {
        int day, month, year;
        std::vector<std::string> lines;
    } cases[] = {
        {14, 7, 1794, {"Soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local),",
                       "         15 h 49 de jour",
                       "Calendrier républicain : Sextidi 26 messidor an II, Sauge",
                       "Calendrier julien : 3 juillet 1794", "Jour julien : 2376500"}},
        {15, 4, 2001, {"Soleil : lever 7 h 00, coucher 20 h 42 (Paris, heure légale), 13 h 42 de jour",
                       "Calendrier julien : 2 avril 2001", "Jour julien : 2452015"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlmanacLines(DayNumberOf(c.day, c.month, c.year), ParisPlace), c.lines);
}

SunDay RiseAndSet(std::optional<double> rise, std::optional<double> set)
{
    SunDay sun;
    sun.rise = rise;
    sun.set = set;
    return sun;
}

SunDay Polar(bool day)
{
    SunDay sun;
    sun.alwaysUp = day;
    sun.alwaysDown = !day;
    return sun;
}

// The times alone, as the today strip shows them, for each kind of day.
TEST(AlmanacTextTest, SunTimesText)
{
    const struct {
        const char* kind;
        SunDay sun;
        const char* text;
    } cases[] = {
        {"rise and set", RiseAndSet(8 * 3600 + 41 * 60, 16 * 3600 + 56 * 60), "lever 8 h 41, coucher 16 h 56"},
        {"no rise", RiseAndSet(std::nullopt, 3600 + 12 * 60), "pas de lever, coucher 1 h 12"},
        {"no set", RiseAndSet(23 * 3600 + 2 * 60, std::nullopt), "lever 23 h 02, pas de coucher"},
        {"polar day", Polar(true), "toujours levé, jour polaire"},
        {"polar night", Polar(false), "toujours couché, nuit polaire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(SunTimesText(c.sun), c.text);
    }
}

TEST(AlmanacTextTest, ClockAndDurationTexts)
{
    EXPECT_EQ(ClockText(6 * 3600 + 58 * 60 + 29), "6 h 58");
    EXPECT_EQ(ClockText(6 * 3600 + 58 * 60 + 30), "6 h 59");
    EXPECT_EQ(ClockText(86399), "23 h 59");
    EXPECT_EQ(ClockText(0), "0 h 00");
    EXPECT_EQ(DurationText(86400), "24 h 00");
    EXPECT_EQ(DurationText(13 * 3600 + 45 * 60), "13 h 45");
}

} // namespace
