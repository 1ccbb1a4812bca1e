// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_key.h"

#include "engine/tables.h"

#include <gtest/gtest.h>

#include <string>

TEST(IconKey, FoldsTheFirstComponentOfTheLabel)
{
    const struct {
        const char* label;
        const char* key;
    } cases[] = {
        {"J. DE L'AN/Marie", "jdelan"},           // the latest feast, punctuation dropped
        {"PÂQUES", "paques"},
        {"Fr. de Sales", "frdesales"},
        {"NOËL/Adèle", "noel"},
        {"Côme, Damien", "comedamien"},
        {"Benoît-J.", "benoitj"},
        {"Thérèse E.J.", "thereseej"},
        {"Raïssa", "raissa"},
        {"Ñandú Ùü", "nandúuu"},                  // "Ú" is no French letter
        {"[a]\\b", "ab"},                          // all eight removed characters
        {"Œuvre", "œuvre"},                        // no French accent: kept, lower case
        {"Ångström", "ångstrom"},
        {"", ""},
        {"/Marie", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(IconKey(c.label), c.key);
    }
}

TEST(IconKey, EveryBuiltInNameHasAPlainKey)
{
    for (std::size_t i = 1; i < NameList.size(); ++i) {
        SCOPED_TRACE(std::string(NameList[i]));
        EXPECT_TRUE(IsPlainIconKey(IconKey(NameList[i])));
    }
}

TEST(IconKey, OnlyShortNamesOfLettersAndDigitsArePlain)
{
    const struct {
        std::string key;
        bool plain;
    } cases[] = {
        {"paques", true},
        {"Victoire45", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {"a b", false},
        {"élodie", false},
        {"x.gif", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsPlainIconKey(c.key), c.plain);
    }
}
