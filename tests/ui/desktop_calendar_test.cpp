// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop_calendar.h"

#include <QSignalSpy>

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The desktop calendar tells the windows when its context changes, and only then: a new
// region, or a new date on its clock once it reads it (midnight passed).
TEST(DesktopCalendar, SaysWhenItsRegionOrTodayChanges)
{
    FixedClock clock(LocalDateTime{2026, 12, 12, 23, 59, 58});
    DesktopCalendar calendar(clock, Region::Reunion);
    EXPECT_EQ(calendar.context(), (CalendarContext{Region::Reunion, {12, 12, 2026}, DefaultPlaceOf(Region::Reunion)}));
    EXPECT_EQ(calendar.today(), DayNumberOf(12, 12, 2026));
    QSignalSpy regionChanges(&calendar, &DesktopCalendar::regionChanged);
    QSignalSpy todayChanges(&calendar, &DesktopCalendar::todayChanged);

    calendar.setRegion(Region::Reunion);  // the same: nothing to tell
    EXPECT_EQ(regionChanges.count(), 0);
    calendar.setRegion(Region::Guyane);
    EXPECT_EQ(regionChanges.count(), 1);
    EXPECT_EQ(calendar.region(), Region::Guyane);

    clock.set({2026, 12, 12, 23, 59, 59});
    calendar.followClock();  // the same day, a second later
    EXPECT_EQ(todayChanges.count(), 0);
    clock.set({2026, 12, 13, 0, 0, 0});
    EXPECT_EQ(calendar.today(), DayNumberOf(12, 12, 2026));  // until the clock is read
    calendar.followClock();
    EXPECT_EQ(todayChanges.count(), 1);
    EXPECT_EQ(calendar.context(), (CalendarContext{Region::Guyane, {13, 12, 2026}, DefaultPlaceOf(Region::Guyane)}));
    EXPECT_EQ(regionChanges.count(), 1);
}

Place PlaceNamed(std::string_view key)
{
    return PlaceOfKey(key).value();
}

// The place is the region's own until the user chooses another; a chosen place stays
// when the region changes, the region's own follows it.
TEST(DesktopCalendar, ThePlaceFollowsTheRegionUntilAnotherIsChosen)
{
    const struct {
        const char* rule;
        Region startRegion;
        std::optional<Place> chosenAtStart;
        bool choosesThen;                 // setPlace(chosenThen) before the region changes
        std::optional<Place> chosenThen;
        Region nextRegion;
        Place placeBefore;  // after the start and the choice
        Place placeAfter;   // after the region's change
        int placeChanges;
    } cases[] = {
        {"nothing chosen: the overseas préfecture", Region::Metropole, std::nullopt, false, std::nullopt,
         Region::Guadeloupe, ParisPlace, PlaceNamed("pointe-a-pitre"), 1},
        {"nothing chosen: back to Paris", Region::Reunion, std::nullopt, false, std::nullopt,
         Region::AlsaceMoselle, PlaceNamed("saint-denis"), ParisPlace, 1},
        {"nothing chosen, the same place: nothing to tell", Region::Metropole, std::nullopt, false, std::nullopt,
         Region::AlsaceMoselle, ParisPlace, ParisPlace, 0},
        {"chosen at start-up: it stays", Region::Metropole, PlaceNamed("lyon"), false, std::nullopt,
         Region::Guyane, PlaceNamed("lyon"), PlaceNamed("lyon"), 0},
        {"a typed place stays", Region::Metropole, PlaceNamed("45.5,-73.6"), false, std::nullopt,
         Region::Mayotte, PlaceNamed("45.5,-73.6"), PlaceNamed("45.5,-73.6"), 0},
        {"chosen in the session: it stays", Region::Metropole, std::nullopt, true, PlaceNamed("brest"),
         Region::Martinique, PlaceNamed("brest"), PlaceNamed("brest"), 1},
        {"Paris chosen in La Réunion stays", Region::Reunion, std::nullopt, true, ParisPlace,
         Region::Guyane, ParisPlace, ParisPlace, 1},
        {"the region's own at start-up is no choice", Region::Reunion, PlaceNamed("saint-denis"), false, std::nullopt,
         Region::Metropole, PlaceNamed("saint-denis"), ParisPlace, 1},
        {"the region's own chosen again follows", Region::Metropole, PlaceNamed("nice"), true, ParisPlace,
         Region::Reunion, ParisPlace, PlaceNamed("saint-denis"), 2},
        {"none chosen again follows", Region::Metropole, PlaceNamed("nice"), true, std::nullopt,
         Region::Reunion, ParisPlace, PlaceNamed("saint-denis"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const FixedClock clock(2026, 6, 21);
        DesktopCalendar calendar(clock, c.startRegion, c.chosenAtStart);
        QSignalSpy placeChanges(&calendar, &DesktopCalendar::placeChanged);
        if (c.choosesThen)
            calendar.setPlace(c.chosenThen);
        EXPECT_EQ(PlaceKey(calendar.place()), PlaceKey(c.placeBefore));
        calendar.setRegion(c.nextRegion);
        EXPECT_EQ(PlaceKey(calendar.place()), PlaceKey(c.placeAfter));
        EXPECT_EQ(calendar.context().place, c.placeAfter);
        EXPECT_EQ(placeChanges.count(), c.placeChanges);
    }
}

// The windows' calendar is the one handed out last, until its owner withdraws it.
TEST(DesktopCalendar, TheWindowsUseTheCalendarHandedOut)
{
    const FixedClock clock(2001, 4, 15);
    DesktopCalendar first(clock);
    DesktopCalendar second(clock, Region::Martinique);
    UseCalendar(&first);
    EXPECT_EQ(&TheCalendar(), &first);
    UseCalendar(&second);
    EXPECT_EQ(TheCalendar().region(), Region::Martinique);
    UseCalendar(nullptr);
}

}  // namespace
