// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/control_places.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const ControlPlace& PlaceOf(std::span<const ControlPlace> table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const ControlPlace& p) { return p.name == name; });
    if (found == table.end())
        throw std::logic_error("no control named " + std::string(name));
    return *found;
}

TwipsBox WindowBoxOf(std::span<const ControlPlace> table, std::string_view name)
{
    const ControlPlace& place = PlaceOf(table, name);
    TwipsBox box = place.box;
    if (!place.parent.empty()) {
        const TwipsBox outer = WindowBoxOf(table, place.parent);
        box.left += outer.left;
        box.top += outer.top;
    }
    return box;
}
