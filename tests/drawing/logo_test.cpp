// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/logo.h"

#include "drawing/surface.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(Logo, DrawsThePictureUpwardsFromItsBottomLeftPoint)
{
    // The steps of the printed logo, and steps that tell x and y apart.
    const struct {
        const char* rule;
        double x0, y0, ystep, xstep;
    } cases[] = {
        {"printed: 6 across, 4 up", 5654, 7105, 4, 6},
        {"unequal steps keep rows and columns apart", 100, 9000, 25, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Surface s;
        s.resize(QSize(40, 40));
        std::set<std::pair<double, double>> drawn;
        s.setShapeTrace([&](const Surface::ShapeRecord& r) {
            ASSERT_EQ(r.kind, Surface::ShapeRecord::Kind::Point);
            drawn.insert({r.x1, r.y1});
        });
        Draw_Logo(s, c.y0, c.x0, c.ystep, c.xstep);
        const auto expected = ExpectedLogoPoints(c.x0, c.y0, c.xstep, c.ystep);
        ASSERT_GT(expected.size(), 1000u);
        EXPECT_EQ(drawn, expected);
        // 18 points across, 356 up: the extreme points stay inside that box.
        for (const auto& [x, y] : drawn) {
            EXPECT_GE(x, c.x0);
            EXPECT_LE(x, c.x0 + 17 * c.xstep);
            EXPECT_LE(y, c.y0);
            EXPECT_GE(y, c.y0 - 355 * c.ystep);
        }
    }
}

TEST(Logo, PointsTakeTheForeColourAndLineWidth)
{
    Surface s;
    s.resize(QSize(400, 400));
    s.setForeColor(QColor(0, 0, 255));
    s.setDrawWidth(3);
    int points = 0;
    s.setShapeTrace([&](const Surface::ShapeRecord& r) {
        ++points;
        EXPECT_EQ(r.color, QColor(0, 0, 255));
        EXPECT_EQ(r.drawWidth, 3);
    });
    Draw_Logo(s, 5000, 0, 15, 15);
    EXPECT_GT(points, 1000);
    EXPECT_EQ(s.foreColor(), QColor(0, 0, 255));
}

}  // namespace
