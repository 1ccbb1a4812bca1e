// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/moon_glyph.h"
#include "drawing/qbcolor.h"
#include "drawing/surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QColor Paper(255, 255, 245);
const QColor Ink(0, 0, 128);

// A window image covered with ink, so that whatever the glyph erases shows as paper.
// The centre (1500, 1500) falls on a pixel corner at 15 twips per pixel.
struct MoonGlyphTest : ::testing::Test {
    Surface s;
    static constexpr double cx = 1500;
    static constexpr double cy = 1500;
    static constexpr double r = 70;

    void SetUp() override
    {
        s.setBackColor(Paper);
        s.resize(QSize(200, 200));
        s.clear();
        s.filledBox(0, 0, 3000, 3000, Ink);
        s.setFillColor(Paper);
        s.setFillStyle(Surface::FillStyle::Transparent);
        s.setForeColor(QColor(1, 2, 3));
    }
    QColor atTwips(double x, double y) const
    {
        return s.image().pixelColor(int(x / 15), int(y / 15));
    }
    // Every pixel whose centre lies in [x1, x2] × [y1, y2] has the colour c.
    void expectArea(double x1, double x2, double y1, double y2, const QColor& c) const
    {
        int checked = 0;
        for (int px = 0; px < 200; ++px) {
            for (int py = 0; py < 200; ++py) {
                const double x = (px + 0.5) * 15;
                const double y = (py + 0.5) * 15;
                if (x < x1 || x > x2 || y < y1 || y > y2)
                    continue;
                ++checked;
                EXPECT_EQ(s.image().pixelColor(px, py), c) << "at pixel " << px << ", " << py;
            }
        }
        EXPECT_GT(checked, 20);
    }
};

TEST_F(MoonGlyphTest, CodesOutsideOneToFourDrawNothing)
{
    const QImage before = s.image().copy();
    for (int code : {0, 5, -1, 99}) {
        SCOPED_TRACE(code);
        Moon_Glyph(s, cx, cy, r, code, 0, 0);
        EXPECT_EQ(s.image(), before);
        EXPECT_EQ(s.foreColor(), QColor(1, 2, 3));
        EXPECT_EQ(s.fillColor(), Paper);
        EXPECT_EQ(s.fillStyle(), Surface::FillStyle::Transparent);
    }
}

TEST_F(MoonGlyphTest, RestoresColoursAndFillStyleButNotWidth)
{
    const struct {
        Surface::FillStyle style;
        int width;
    } states[] = {{Surface::FillStyle::Transparent, 1}, {Surface::FillStyle::Solid, 2}};
    for (const auto& state : states) {
        for (int code = 1; code <= 4; ++code) {
            SCOPED_TRACE(code);
            s.setFillStyle(state.style);
            s.setDrawWidth(state.width);
            Moon_Glyph(s, cx, cy, r, code, 0, 0);
            EXPECT_EQ(s.foreColor(), QColor(1, 2, 3));
            EXPECT_EQ(s.fillColor(), Paper);
            EXPECT_EQ(s.fillStyle(), state.style);
            EXPECT_EQ(s.drawWidth(), state.width);
        }
    }
}

TEST_F(MoonGlyphTest, FirstQuarterErasesTheBoxLeftOfItsCentre)
{
    Moon_Glyph(s, cx + 100, cy - 100, r, 2, -100, 100);  // the year grid's offsets
    expectArea(cx - 150.5, cx - 49, cy - 73.5, cy + 73.5, Paper);
    // Lit on the right in dark yellow.
    EXPECT_EQ(atTwips(cx + 0.5 * r, cy), QBColor(6));
    EXPECT_EQ(atTwips(cx + 2 * r, cy), Ink);
}

TEST_F(MoonGlyphTest, LastQuarterErasesTheMirroredBox)
{
    Moon_Glyph(s, cx, cy, r, 4, 0, 0);
    expectArea(cx + 49, cx + 150.5, cy - 73.5, cy + 73.5, Paper);
    EXPECT_EQ(atTwips(cx - 0.5 * r, cy), QBColor(14));
    EXPECT_EQ(atTwips(cx - 2 * r, cy), Ink);
}

TEST_F(MoonGlyphTest, FullMoonIsAYellowDisc)
{
    Moon_Glyph(s, cx, cy, r, 3, 0, 0);
    EXPECT_EQ(atTwips(cx, cy), QBColor(14));
    EXPECT_EQ(atTwips(cx + 0.3 * r, cy - 0.3 * r), QBColor(14));
    EXPECT_EQ(atTwips(cx + 1.3 * r, cy), Ink);
}

TEST_F(MoonGlyphTest, NewMoonNeverPaintsTheBackground)
{
    Moon_Glyph(s, cx, cy, r, 1, 0, 0);
    EXPECT_EQ(atTwips(cx, cy), QBColor(8));
    for (int px = 0; px < 200; ++px) {
        for (int py = 0; py < 200; ++py) {
            ASSERT_NE(s.image().pixelColor(px, py), Paper) << px << ", " << py;
        }
    }
    // Between the dot and the ring, and outside the ring, the ink stays.
    EXPECT_EQ(atTwips(cx + 0.7 * r, cy), Ink);
    EXPECT_EQ(atTwips(cx + 1.3 * r, cy), Ink);
}

}  // namespace
