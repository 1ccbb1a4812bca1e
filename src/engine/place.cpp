// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/place.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Coordinates of the town halls, to a hundredth of a degree (about a kilometre, a few
// seconds of sunrise).
// clang-format off
constexpr Place BuiltInPlaces[] = {
    ParisPlace,
    {"ajaccio",         "Ajaccio",          41.93,   8.74, "Europe/Paris", ""},
    {"bordeaux",        "Bordeaux",         44.84,  -0.58, "Europe/Paris", ""},
    {"brest",           "Brest",            48.39,  -4.49, "Europe/Paris", ""},
    {"dijon",           "Dijon",            47.32,   5.04, "Europe/Paris", ""},
    {"lille",           "Lille",            50.63,   3.06, "Europe/Paris", ""},
    {"lyon",            "Lyon",             45.76,   4.84, "Europe/Paris", ""},
    {"marseille",       "Marseille",        43.30,   5.37, "Europe/Paris", ""},
    {"nantes",          "Nantes",           47.22,  -1.55, "Europe/Paris", ""},
    {"nice",            "Nice",             43.70,   7.27, "Europe/Paris", ""},
    {"orleans",         "Orléans",          47.90,   1.90, "Europe/Paris", ""},
    {"perpignan",       "Perpignan",        42.70,   2.90, "Europe/Paris", ""},
    {"rennes",          "Rennes",           48.11,  -1.68, "Europe/Paris", ""},
    {"rouen",           "Rouen",            49.44,   1.10, "Europe/Paris", ""},
    {"strasbourg",      "Strasbourg",       48.58,   7.75, "Europe/Paris", ""},
    {"toulouse",        "Toulouse",         43.60,   1.44, "Europe/Paris", ""},
    {"pointe-a-pitre",  "Pointe-à-Pitre",   16.24, -61.53, "America/Guadeloupe", ""},
    {"fort-de-france",  "Fort-de-France",   14.60, -61.07, "America/Martinique", ""},
    {"cayenne",         "Cayenne",           4.94, -52.33, "America/Cayenne", ""},
    {"saint-denis",     "Saint-Denis",     -20.88,  55.45, "Indian/Reunion", ""},
    {"mamoudzou",       "Mamoudzou",       -12.78,  45.23, "Indian/Mayotte", ""},
};
// clang-format on

const Place& placeNamed(std::string_view key)
{
    for (const Place& place : BuiltInPlaces) {
        if (place.key == key)
            return place;
    }
    return ParisPlace;
}

std::optional<double> parseDegrees(std::string_view text, double limit)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

// The great-circle angle between two places, in radians: enough to rank distances.
double angleBetween(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double toRadians = std::numbers::pi / 180;
    const double c = std::sin(lat1 * toRadians) * std::sin(lat2 * toRadians)
        + std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians) * std::cos((lon2 - lon1) * toRadians);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

std::string frenchDegrees(double value, char positive, char negative)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f° %c", std::abs(value), value < 0 ? negative : positive);
    std::string result = text;
    result[result.find('.')] = ',';
    return result;
}

} // namespace

std::span<const Place> PlaceTable()
{
    return BuiltInPlaces;
}

std::string PlaceName(const Place& place)
{
    if (!place.name.empty())
        return std::string(place.name);
    return frenchDegrees(place.latitude, 'N', 'S') + " " + frenchDegrees(place.longitude, 'E', 'O');
}

std::string PlaceKey(const Place& place)
{
    if (!place.key.empty())
        return std::string(place.key);
    char text[48];
    std::snprintf(text, sizeof text, "%.4g,%.4g", place.latitude, place.longitude);
    return text;
}

const Place& DefaultPlaceOf(Region region)
{
    switch (region) {
    case Region::Guadeloupe: return placeNamed("pointe-a-pitre");
    case Region::Martinique: return placeNamed("fort-de-france");
    case Region::Guyane: return placeNamed("cayenne");
    case Region::Reunion: return placeNamed("saint-denis");
    case Region::Mayotte: return placeNamed("mamoudzou");
    case Region::Metropole:
    case Region::AlsaceMoselle: break;
    }
    return ParisPlace;
}

std::optional<Place> PlaceOfKey(std::string_view key)
{
    for (const Place& place : BuiltInPlaces) {
        if (place.key == key)
            return place;
    }
    const std::size_t comma = key.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> latitude = parseDegrees(key.substr(0, comma), 90);
    const std::optional<double> longitude = parseDegrees(key.substr(comma + 1), 180);
    if (!latitude || !longitude)
        return std::nullopt;
    const Place* nearest = &ParisPlace;
    for (const Place& place : BuiltInPlaces) {
        if (angleBetween(*latitude, *longitude, place.latitude, place.longitude)
            < angleBetween(*latitude, *longitude, nearest->latitude, nearest->longitude))
            nearest = &place;
    }
    return Place{"", "", *latitude, *longitude, nearest->zone, nearest->name};
}

std::string PlaceKeyList()
{
    std::string list;
    for (const Place& place : BuiltInPlaces) {
        if (!list.empty())
            list += ", ";
        list += place.key;
    }
    return list;
}
