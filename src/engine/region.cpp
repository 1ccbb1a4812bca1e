// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/region.h"

#include <algorithm>

// clang-format off
const std::array<RegionNames, 7> RegionTable = {{
    {Region::Metropole,     "metropole",      "France métropolitaine"},
    {Region::AlsaceMoselle, "alsace-moselle", "Alsace-Moselle"},
    {Region::Guadeloupe,    "guadeloupe",     "Guadeloupe"},
    {Region::Martinique,    "martinique",     "Martinique"},
    {Region::Guyane,        "guyane",         "Guyane"},
    {Region::Reunion,       "reunion",        "La Réunion"},
    {Region::Mayotte,       "mayotte",        "Mayotte"},
}};
// clang-format on

const RegionNames& NamesOf(Region region)
{
    return *std::find_if(RegionTable.begin(), RegionTable.end(),
                         [&](const RegionNames& r) { return r.region == region; });
}

std::optional<Region> RegionOfKey(std::string_view key)
{
    for (const RegionNames& r : RegionTable) {
        if (r.key == key)
            return r.region;
    }
    return std::nullopt;
}

std::string RegionKeyList()
{
    std::string list;
    for (const RegionNames& r : RegionTable) {
        if (!list.empty())
            list += ", ";
        list += r.key;
    }
    return list;
}
