// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The part of France whose public holidays the calendar shows. The mainland is the
// default; the others add their own holidays to it (engine/regional_holidays.h).
enum class Region {
    Metropole,
    AlsaceMoselle,
    Guadeloupe,
    Martinique,
    Guyane,
    Reunion,
    Mayotte,
};

struct RegionNames {
    Region region;
    std::string_view key;   // as typed after --region and saved in the settings
    std::string_view name;  // as shown to the user
};

// Every region, the mainland first.
extern const std::array<RegionNames, 7> RegionTable;

const RegionNames& NamesOf(Region region);

// The region of a key ("alsace-moselle"); nothing for a key of no region.
std::optional<Region> RegionOfKey(std::string_view key);

// "metropole, alsace-moselle, ..., mayotte": the keys, for a message that refuses one.
std::string RegionKeyList();
