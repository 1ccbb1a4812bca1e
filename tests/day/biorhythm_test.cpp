// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/biorhythm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected values: sin(rate x days) from the three rates 0.1904, 0.2244 and 0.27318,
// worked out by hand; the heights are 370 - 320 x value.
TEST(Biorhythm, ValuesInPercent)
{
    const DayNumber birth = DayNumberOf(15, 4, 2001);
    const struct {
        const char* rule;
        int days;
        int intellectual, emotional, physical, mean;
    } cases[] = {
        {"zero on the birth day", 0, 0, 0, 0, 0},
        {"a week on: physical near its crest", 7, 97, 100, 94, 97},
        {"23 days on: physical back on the axis", 23, -95, -90, 0, -62},
        {"ten days before", -10, -94, -78, -40, -71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const DayNumber n = birth + c.days;
        EXPECT_EQ(BiorPercent(BiorValue(BiorIntellectual, n, birth)), c.intellectual);
        EXPECT_EQ(BiorPercent(BiorValue(BiorEmotional, n, birth)), c.emotional);
        EXPECT_EQ(BiorPercent(BiorValue(BiorPhysical, n, birth)), c.physical);
        EXPECT_EQ(BiorMeanPercent(n, birth), c.mean);
    }
}

TEST(Biorhythm, PercentHalvesGoToEven)
{
    EXPECT_EQ(BiorPercent(0.125), 12);
    EXPECT_EQ(BiorPercent(0.135), 14);
    EXPECT_EQ(BiorPercent(-0.125), -12);
    EXPECT_EQ(BiorPercent(-0.00004), 0);
}

TEST(Biorhythm, CurvePointsSpanTheBox)
{
    EXPECT_EQ(BiorCurveX(1), 48);
    EXPECT_EQ(BiorCurveX(BiorShownPoint), 496);
    EXPECT_EQ(BiorCurveX(BiorPoints), 972);
}

TEST(BiorReadout, NearestCurveAndTheShownDaysValues)
{
    const DayNumber birth = DayNumberOf(15, 4, 2001);
    const struct {
        const char* rule;
        int days;
        double x, y;
        const char* text;
    } cases[] = {
        {"birth day: all marks on the axis, the first cycle wins", 0, 496, 370,
         "Cycle intellectuel 0 (moy.0)"},
        {"on the physical mark", 7, 496, 68.5, "Cycle physique 94 (moy.97)"},
        {"on the emotional mark", 7, 496, 50, "Cycle émotif 100 (moy.97)"},
        {"negative values keep their minus", 23, 496, 672.4, "Cycle intellectuel -95 (moy.-62)"},
        {"physical on the axis, within the band", 23, 451, 380, "Cycle physique 0 (moy.-62)"},
        {"left of the band: the name alone", 23, 450, 380, "Cycle physique"},
        {"right of the band: the name alone", 23, 550, 380, "Cycle physique"},
        // 16 days before the shown day, 7 days after the birth day.
        {"the first point of the curves", 23, 48, 68.5, "Cycle physique"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(BiorReadout(birth + c.days, birth, c.x, c.y), c.text);
    }
}

} // namespace
