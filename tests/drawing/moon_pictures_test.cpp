// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/moon_pictures.h"

#include <gtest/gtest.h>

namespace {

// The share of the disc that is lit, from the pixels' brightness.
double litShare(const QImage& picture, bool leftHalfOnly = false, bool rightHalfOnly = false)
{
    int lit = 0;
    int disc = 0;
    for (int x = 0; x < picture.width(); ++x) {
        if ((leftHalfOnly && x >= picture.width() / 2) || (rightHalfOnly && x < picture.width() / 2))
            continue;
        for (int y = 0; y < picture.height(); ++y) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            ++disc;
            if (c.lightness() > 150)
                ++lit;
        }
    }
    return disc ? double(lit) / disc : 0;
}

TEST(MoonPictures, LightGrowsToFullAndWanesOnTheOtherSide)
{
    const double expected[8] = {0, 0.15, 0.5, 0.85, 1, 0.85, 0.5, 0.15};
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        const QImage picture = MoonPicture(e, 32);
        EXPECT_NEAR(litShare(picture), expected[e], 0.1);
    }
    // The first quarter is lit on the right, the last quarter on the left.
    EXPECT_GT(litShare(MoonPicture(2, 32), false, true), 0.9);
    EXPECT_LT(litShare(MoonPicture(2, 32), true, false), 0.1);
    EXPECT_GT(litShare(MoonPicture(6, 32), true, false), 0.9);
    EXPECT_EQ(MoonPicture(9, 16), MoonPicture(1, 16));
}

TEST(MoonPictures, IconsHaveBothSizes)
{
    const QIcon icon = MoonIcon(4);
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    EXPECT_EQ(icon.availableSizes().size(), 2);
}

// Windows change their icons with every day they show: the eight icons are made once and
// every call hands out the same one, so that showing days does not keep adding pictures.
TEST(MoonPictures, TheEightIconsAreMadeOnce)
{
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(MoonIcon(e).cacheKey(), MoonIcon(e).cacheKey());
        EXPECT_EQ(MoonIcon(e + 8).cacheKey(), MoonIcon(e).cacheKey());
        EXPECT_NE(MoonIcon(e).cacheKey(), MoonIcon(e + 1).cacheKey());
    }
}

}  // namespace
