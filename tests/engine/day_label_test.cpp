// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_label.h"

#include <gtest/gtest.h>

namespace {

TEST(DayLabel, Modes)
{
    const struct {
        std::string_view text;
        std::string_view mode1, mode2;
    } cases[] = {
        {"Marie", "Marie", "Marie"},  // no feast: the saint's name in both modes
        {"", "", ""},
        {"PÂQUES/Richard", "PÂQUES", "PÂQUES\nRichard"},
        {"J. DE L'AN/Marie", "J. DE L'AN", "J. DE L'AN\nMarie"},
        // Two feasts and the saint: the saint is not part of the two lines.
        {"ASCENSION/F. TRAVAIL/Jérémie", "ASCENSION", "ASCENSION\nF. TRAVAIL"},
        // A "/" in last place does not end the second component.
        {"A/B/", "A", "A\nB/"},
        {"A/", "A", "A\n"},
        {"/B", "", "\nB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Day_Label(c.text, 1), c.mode1);
        EXPECT_EQ(Day_Label(c.text, 2), c.mode2);
    }
}

TEST(DayLabel, Colours)
{
    const Rgb darkBlue = RgbOf(0, 0, 128), magenta = RgbOf(255, 0, 255), darkRed = RgbOf(128, 0, 0);
    const struct {
        int flags;
        Rgb colour;
    } cases[] = {
        {0, darkBlue}, {4, darkBlue}, {8, darkBlue}, {12, darkBlue},  // feast, bridge: no change
        {1, darkRed},  {9, darkRed},  {5, darkRed},
        {2, magenta},  {3, magenta},  {15, magenta},                  // today wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(Day_Color(c.flags), c.colour);
    }
    EXPECT_EQ(darkBlue, 0x000080u);
}

} // namespace
