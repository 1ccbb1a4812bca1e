// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/region.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A place whose sunrise and sunset the calendar gives: its coordinates and the time zone
// of the system's database ("Europe/Paris") in which its clocks are read. A plain value:
// the texts of a typed place are those of the built-in place whose time it keeps.
struct Place {
    std::string_view key;   // as typed after --lieu: "pointe-a-pitre"; empty for a typed place
    std::string_view name;  // as shown: "Pointe-à-Pitre"; empty for a typed place
    double latitude = 0;    // degrees, north positive, -90..90
    double longitude = 0;   // degrees, east positive, -180..180
    std::string_view zone;      // IANA name
    std::string_view zoneTown;  // a typed place: the built-in place whose time it keeps
    friend bool operator==(const Place&, const Place&) = default;
};

// Paris, the default place.
inline constexpr Place ParisPlace{"paris", "Paris", 48.86, 2.35, "Europe/Paris", ""};

// The built-in places, Paris first: the préfectures of the mainland's regions and of
// Corsica, the mainland's far ends, and the overseas departments' préfectures.
std::span<const Place> PlaceTable();

// The place as shown: its name, or "48,86° N 2,35° E" for a typed place.
std::string PlaceName(const Place& place);

// The place as --lieu takes it: its key, or "48.86,2.35" for a typed place.
std::string PlaceKey(const Place& place);

// The place shown when a region is chosen and no place is: the préfecture of an overseas
// department, Paris for the mainland.
const Place& DefaultPlaceOf(Region region);

// A built-in place's key, or "lat,lon" in decimal degrees with a point ("45.76,4.84"),
// the latitude in -90..90, the longitude in -180..180. A typed place takes the time zone
// of the nearest built-in place, named in zoneTown. Nothing for any other text.
std::optional<Place> PlaceOfKey(std::string_view key);

// "paris, ajaccio, ...": the keys, for a message that refuses one.
std::string PlaceKeyList();
