#pragma once

#include "engine/region.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place whose sunrise and sunset the calendar gives: its coordinates and the time zone
// of the system's database ("Europe/Paris") in which its clocks are read.
struct Place {
    std::string key;   // as typed after --lieu: "pointe-a-pitre"; "lat,lon" for a typed place
    std::string name;  // as shown: "Pointe-à-Pitre"; "48,86° N 2,35° E" for a typed place
    double latitude = 0;   // degrees, north positive, -90..90
    double longitude = 0;  // degrees, east positive, -180..180
    std::string zone;      // IANA name
    std::string zoneTown;  // a typed place: the built-in place whose time it keeps; else empty
    friend bool operator==(const Place&, const Place&) = default;
};

// The built-in places, Paris first: the préfectures of the mainland's regions and of
// Corsica, the mainland's far ends, and the overseas departments' préfectures.
const std::vector<Place>& PlaceTable();

// Paris, the default place.
const Place& ParisPlace();

// The place shown when a region is chosen and no place is: the préfecture of an overseas
// department, Paris for the mainland.
const Place& DefaultPlaceOf(Region region);

// A built-in place's key, or "lat,lon" in decimal degrees with a point ("45.76,4.84"),
// the latitude in -90..90, the longitude in -180..180. A typed place takes the time zone
// of the nearest built-in place, named in zoneTown. Nothing for any other text.
std::optional<Place> PlaceOfKey(std::string_view key);

// "paris, ajaccio, ...": the keys, for a message that refuses one.
std::string PlaceKeyList();
