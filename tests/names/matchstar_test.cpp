// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/matchstar.h"

#include <gtest/gtest.h>

#include <string>

TEST(Matchstar, MatchesTheWholeNameWithStarAndQuestionMark)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"JEAN", "JEAN*", true},
        {"JEANNE", "JEAN*", true},
        {"JEA", "JEAN*", false},
        {"JEAN", "JEAN", true},
        {"JEANNE", "JEAN", false},
        {"JEAN-PIERRE", "JEAN", false},
        {"JEAN-PIERRE", "JEAN-*", true},
        {"ANNE", "*ANNE", true},
        {"JEANNE", "*ANNE", true},
        {"ANNETTE", "*ANNE", false},
        {"JEAN", "J?AN", true},
        {"JAN", "J?AN", false},
        {"JEAN", "JEAN?", false},
        {"JEANNE", "*", true},
        {"JEANNE", "", false},
        {"JEANNE", "**", true},
        {"JEANNE", "J*N*E", true},
        {"JEANNETTE", "J*N", false},
        {"JEANNETTE", "*N*T*E", true},
        {"ANNA", "*A*A", true},
        {"AA", "*A*A*A", false},
        {"MARIE-ANNE", "MAR*ANNE", true},
        {"HÉLOÏSE", "H?LO?SE", true},  // "?" is one character, not one byte
        {"ÉRIC", "?RIC", true},
        {"", "", true},
        {"", "?", false},
        {"", "*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(matchstar(c.name, c.pattern), c.matches);
    }
}

TEST(Matchstar, EndsOnLongNamesAndPatternsFullOfStars)
{
    const std::string name(2000, 'A');
    std::string pattern;
    for (int i = 0; i < 200; ++i)
        pattern += "*A";
    EXPECT_TRUE(matchstar(name, pattern));
    EXPECT_FALSE(matchstar(name, pattern + "B"));
}
