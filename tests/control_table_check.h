// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control_places.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// A window's table of controls holds together: names are unique, a panel comes before
// what it holds, and each control lies inside its panel, the panels inside the window.
inline void ExpectControlsInside(std::span<const ControlPlace> table, double windowWidth, double windowHeight)
{
    std::set<std::string_view> seen;
    for (const ControlPlace& place : table) {
        SCOPED_TRACE(std::string(place.name));
        EXPECT_TRUE(seen.insert(place.name).second);
        double width = windowWidth;
        double height = windowHeight;
        if (!place.parent.empty()) {
            ASSERT_TRUE(seen.count(place.parent));
            const ControlPlace& panel = PlaceOf(table, place.parent);
            EXPECT_EQ(panel.kind, ControlKind::Panel);
            width = panel.box.width;
            height = panel.box.height;
        }
        EXPECT_GE(place.box.left, 0);
        EXPECT_GE(place.box.top, 0);
        EXPECT_LE(place.box.right(), width);
        EXPECT_LE(place.box.bottom(), height);
    }
}
