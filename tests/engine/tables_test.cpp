// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/seasons.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <gtest/gtest.h>

namespace {

TEST(BuiltInTables, Names)
{
    const struct {
        int slot;
        std::string_view name;
    } names[] = {
        {1, "Marie"},      {5, "Édouard"},   {60, "Auguste"}, {61, "Aubin"},
        {120, "Catherine"}, {148, "Augustin"}, {228, "Marie"}, {241, "Augustin"},
        {306, "TOUSSAINT"}, {330, "Catherine"}, {366, "Sylvestre"},
        {367, "Avent"},     {375, "Mardi-Gras"}, {381, "PÂQUES"}, {383, "Lun. Pentecôte"},
        {384, "PRINTEMPS"}, {388, "J. DE L'AN"}, {391, "F. NATIONALE"}, {393, "NOËL"},
        {395, "TOUSSAINT"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.slot);
        EXPECT_EQ(NameList[n.slot], n.name);
    }
    EXPECT_EQ(WeekdayNames[0], "Dimanche");
    EXPECT_EQ(WeekdayNames[6], "Samedi");
    EXPECT_EQ(MonthNames[2], "Février");
    EXPECT_EQ(MonthNames[8], "Août");
    EXPECT_EQ(MonthNames[12], "Décembre");
    EXPECT_EQ(SeasonNames[1], "ÉTÉ");
    // The short name of phase code 3 is column 3 + 7.
    EXPECT_EQ(StatLabels[3 + 7], "PL");
    EXPECT_EQ(StatLabels[15], "Lettre dominicale");
    EXPECT_EQ(MoonTipDefault, "Phase de la lune.");
}

// Every saint's slot holds a name, and the feast slot 367 + s names SpecialDays slot s.
TEST(BuiltInTables, EveryNameSlotIsFilled)
{
    for (int slot = 1; slot <= 395; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(NameList[slot].empty());
        EXPECT_EQ(NameList[slot].find('/'), std::string_view::npos);
    }
    EXPECT_EQ(NameList[FeastNameBase + SD_Advent], "Avent");
    EXPECT_EQ(NameList[FeastNameBase + SD_MothersDay], "F. des Mères");
    EXPECT_EQ(NameList[FeastNameBase + SD_AllSaints], "TOUSSAINT");
}

TEST(BuiltInTables, EasterOffsets)
{
    const struct {
        int row, offset, flags;
        std::string_view name;
    } rows[] = {
        {1, -47, DF_FEAST, "Mardi-Gras"}, {2, -46, DF_FEAST, "Cendres"},
        {3, -42, DF_REST, "Carême"},      {4, 39, DF_REST, "ASCENSION"},
        {5, 49, DF_REST, "PENTECÔTE"},    {6, -7, DF_REST, "Rameaux"},
        {7, 0, DF_REST, "PÂQUES"},        {8, 1, DF_REST, "Lun. Pâques"},
        {9, 50, DF_REST, "Lun. Pentecôte"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(EasterOffsets[r.row].offset, r.offset);
        EXPECT_EQ(EasterOffsets[r.row].flags, r.flags);
        EXPECT_EQ(NameList[374 + r.row], r.name);
    }
}

TEST(BuiltInTables, SeasonTermsFirstAndLastRows)
{
    const double first[] = {485, 324.96, 1934.136, 203, 337.23, 32964.467,
                            199, 342.08, 20.186,   182, 27.85,  445267.112};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(SeasonTerms[1 + i], first[i]) << "index " << 1 + i;
    const double last[] = {12, 320.81, 34777.259, 9, 227.73, 1222.114, 8, 15.45, 16859.074};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(SeasonTerms[64 + i], last[i]) << "index " << 64 + i;
}

} // namespace
