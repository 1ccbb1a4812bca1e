#include "names/matchstar.h"
#include "names/noaccent.h"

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
