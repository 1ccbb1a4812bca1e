// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calendar_context.h"
#include "engine/place.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceTest, KeysAreWrittenLikeTheRegionsKeys)
{
    for (const Place& place : PlaceTable()) {
        SCOPED_TRACE(std::string(place.key));
        for (const char c : place.key)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-');
        const std::optional<Place> found = PlaceOfKey(place.key);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, place);
        EXPECT_EQ(PlaceKey(place), place.key);
    }
}

TEST(PlaceTest, EachRegionHasItsDefaultPlace)
{
    const struct {
        Region region;
        const char* key;
        const char* zone;
    } cases[] = {
        {Region::Metropole, "paris", "Europe/Paris"},
        {Region::AlsaceMoselle, "paris", "Europe/Paris"},
        {Region::Guadeloupe, "pointe-a-pitre", "America/Guadeloupe"},
        {Region::Martinique, "fort-de-france", "America/Martinique"},
        {Region::Guyane, "cayenne", "America/Cayenne"},
        {Region::Reunion, "saint-denis", "Indian/Reunion"},
        {Region::Mayotte, "mamoudzou", "Indian/Mayotte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultPlaceOf(c.region).key, c.key);
        EXPECT_EQ(DefaultPlaceOf(c.region).zone, c.zone);
    }
    EXPECT_EQ(CalendarContext{}.place, ParisPlace);
}

TEST(PlaceTest, TypedCoordinatesKeepTheTimeOfTheNearestBuiltInPlace)
{
    const struct {
        const char* typed;
        double latitude, longitude;
        const char* name;
        const char* zoneTown;
        const char* zone;
    } cases[] = {
        {"45.19,5.72", 45.19, 5.72, "45,19° N 5,72° E", "Lyon", "Europe/Paris"},
        {"-21.1,55.5", -21.1, 55.5, "21,10° S 55,50° E", "Saint-Denis", "Indian/Reunion"},
        {"5.5,-54", 5.5, -54, "5,50° N 54,00° O", "Cayenne", "America/Cayenne"},
        {"90,-180", 90, -180, "90,00° N 180,00° O", "Lille", "Europe/Paris"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<Place> place = PlaceOfKey(c.typed);
        ASSERT_TRUE(place);
        EXPECT_DOUBLE_EQ(place->latitude, c.latitude);
        EXPECT_DOUBLE_EQ(place->longitude, c.longitude);
        EXPECT_EQ(PlaceName(*place), c.name);
        EXPECT_EQ(place->zoneTown, c.zoneTown);
        EXPECT_EQ(place->zone, c.zone);
        EXPECT_EQ(PlaceOfKey(PlaceKey(*place)), place);
    }
}

TEST(PlaceTest, RefusesWhatIsNeitherAKeyNorCoordinates)
{
    // Decimals take a point: "48,86,2,35" is refused, and "48,86" is 48° N 86° E.
    EXPECT_EQ(PlaceOfKey("48,86")->longitude, 86);
    for (const char* text : {"", "Paris", "londres", "48.86,", ",2.35", "91,0", "0,180.5",
                             "48,86,2,35", "48.86, 2.35", "nan,0", "inf,0", "1e400,0", "48.86;2.35"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PlaceOfKey(text));
    }
}

} // namespace
