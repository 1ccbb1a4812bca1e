// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/day/bior_drawing.h"

#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "engine/day_numbers.h"

#include <QSize>

#include <gtest/gtest.h>

namespace {

// A month cell at (300, 300) twips; the bars stand on the axis at 300 + 390.
class BiorBarsTest : public ::testing::Test {
protected:
    // The fixture paints the whole 120 by 100 surface white and then sets the fore colour, so any
    // pixel the bars leave untouched reads white and the axis line reads (0, 0, 128).
    BiorBarsTest()
    {
        surface.resize(QSize(120, 100));
        surface.setBackColor(Qt::white);
        surface.clear();
        surface.setForeColor(QColor(0, 0, 128));
    }
    // X and Y place the month cell in twips; Axis is the line the bars grow from, 390 twips below
    // Y: 300 + 390 = 690.
    static constexpr double X = 300, Y = 300, Axis = Y + 390;
    const DayNumber Birth = DayNumberOf(15, 4, 2001);  // the reference date
    Surface surface;
};

TEST_F(BiorBarsTest, NoHeightOnTheReferenceDay)
{
    // The shown day equals the reference date, so every cycle's value is sin(0) = 0 and no bar may
    // reach 60 twips above or below the axis.
    Draw_Bior_Bars(surface, X, Y, Birth, Birth);
    EXPECT_EQ(surface.pointColor(X + 1000, Axis), QColor(0, 0, 128));  // the axis
    // The three bars start 850, 900 and 950 twips right of X; sampling 22 twips in lands inside
    // each one.
    for (const double left : {850, 900, 950}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(surface.pointColor(X + left + 22, Axis - 60), Qt::white);
        EXPECT_EQ(surface.pointColor(X + left + 22, Axis + 60), Qt::white);
    }
    // After drawing, the surface's fill style must be Solid, so a later drawing on the same
    // surface starts from solid fills.
    EXPECT_EQ(surface.fillStyle(), Surface::FillStyle::Solid);
}

// Six days on, the values are sin(6 x rate): physical 0.998 (349 twips), emotional 0.975
// (341), intellectual 0.910 (318).
TEST_F(BiorBarsTest, BarsAboveTheAxisNearTheCrest)
{
    Draw_Bior_Bars(surface, X, Y, Birth + 6, Birth);
    const struct {
        const char* cycle;
        double left;
        QColor fill;
        double height;
    } cases[] = {
        {"physical", 850, QBColor(12), 349},
        {"emotional", 900, QBColor(9), 341},
        {"intellectual", 950, QBColor(10), 318},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        // Sampling 30 twips inside and 30 twips past the expected top pins each height to within
        // 30 twips; physical, 349: Axis - 319 is filled, Axis - 379 stays white.
        EXPECT_EQ(surface.pointColor(X + c.left + 22, Axis - c.height + 30), c.fill);
        EXPECT_EQ(surface.pointColor(X + c.left + 22, Axis - c.height - 30), Qt::white);
        EXPECT_EQ(surface.pointColor(X + c.left + 22, Axis + 60), Qt::white);
    }
}

TEST_F(BiorBarsTest, BarsBelowTheAxisForNegativeValues)
{
    // Six days before the reference date the physical sine is negative, so its bar hangs below the
    // axis: 300 twips under it is filled, 60 above stays white.
    Draw_Bior_Bars(surface, X, Y, Birth - 6, Birth);
    EXPECT_EQ(surface.pointColor(X + 850 + 22, Axis + 300), QBColor(12));
    EXPECT_EQ(surface.pointColor(X + 850 + 22, Axis - 60), Qt::white);
}

} // namespace
