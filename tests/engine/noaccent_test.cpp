// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/noaccent.h"

#include <gtest/gtest.h>

TEST(Noaccent, FoldsCaseAndTheCommonFrenchAccents)
{
    const struct {
        const char* rule;
        const char* text;
        int flag;
        const char* folded;
    } cases[] = {
        {"capitals", "jean-Pierre", 0, "JEAN-PIERRE"},
        {"e accents", "Hélène Noël Gêné È", 0, "HELENE NOEL GENE E"},
        {"a accents but not Ã or Å", "àáâä ÀÁÂÄ ãå", 0, "AAAA AAAA ÃÅ"},
        {"i, o, u and their exceptions", "îï ìí ôö òõ ùûü ú", 0, "II ÌÍ OO ÒÕ UUU Ú"},
        {"cedilla and tilde", "François Nuñez", 0, "FRANCOIS NUNEZ"},
        {"letters of 0x80..0x9F become capitals", "œ š ž ÿ", 0, "Œ Š Ž Ÿ"},
        {"sharp s has no capital", "ß", 0, "ß"},
        {"flag 0 keeps punctuation", "J. DE L'AN", 0, "J. DE L'AN"},
        {"flag removes [ .',\\-]", "J. DE L'AN", 1, "JDELAN"},
        {"flag, every character", "a[b c.d'e,f\\g-h]i", -1, "ABCDEFGHI"},
        {"flag keeps the others", "Fr. de Sales/PÂQUES", 1, "FRDESALES/PAQUES"},
        {"bytes that are not UTF-8 are kept", "a\xE9" "b", 0, "A\xE9" "B"},
        {"empty", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Noaccent(c.text, c.flag), c.folded);
    }
}
