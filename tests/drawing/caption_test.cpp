// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/caption.h"

#include "drawing/surface.h"

#include <QFont>
#include <QRectF>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window surface whose printed texts are recorded, in a font unlike the captions'.
struct CaptionTest : ::testing::Test {
    Surface s;
    std::vector<Surface::PrintRecord> printed;
    QFont captionFont = QFont(QStringLiteral("Arial"), 18);

    void SetUp() override
    {
        s.resize(QSize(400, 200));
        s.setFontName(QStringLiteral("Arial Narrow"));
        s.setFontSize(8.25);
        s.setFontWeight(400);
        s.setFontItalic(true);
        s.setForeColor(QColor(1, 2, 3));
        s.setPrintTrace([this](const Surface::PrintRecord& r) { printed.push_back(r); });
        captionFont.setBold(true);
    }
    void expectFontAndColourBack() const
    {
        EXPECT_EQ(s.fontName(), QStringLiteral("Arial Narrow"));
        EXPECT_DOUBLE_EQ(s.fontSize(), 8.25);
        EXPECT_FALSE(s.fontBold());
        EXPECT_TRUE(s.fontItalic());
        EXPECT_EQ(s.foreColor(), QColor(1, 2, 3));
    }
};

TEST_F(CaptionTest, CentredInItsBoxByItsOwnFont)
{
    const QString text = QStringLiteral("JUILLET");
    const QRectF box(600, 300, 3000, 900);
    PrintCaptionCentred(s, text, captionFont, QColor(0, 128, 0), box);

    ASSERT_EQ(printed.size(), 1u);
    const Surface::PrintRecord& r = printed.front();
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.color, QColor(0, 128, 0));
    EXPECT_EQ(r.font.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(r.font.pointSizeF(), 18);
    EXPECT_TRUE(r.font.bold());
    EXPECT_TRUE(r.font.italic());  // the surface's italic state is kept

    // Measured in the caption's font, the text's margins are equal on both sides.
    Surface measure;
    measure.resize(QSize(10, 10));
    measure.setFontName(QStringLiteral("Arial"));
    measure.setFontSize(18);
    measure.setFontBold(true);
    measure.setFontItalic(true);
    const double w = measure.textWidth(text);
    const double h = measure.textHeight(text);
    EXPECT_NEAR(r.x - box.left(), box.right() - (r.x + w), 1e-6);
    EXPECT_NEAR(r.y - box.top(), box.bottom() - (r.y + h), 1e-6);
    expectFontAndColourBack();
}

TEST_F(CaptionTest, AtAPointWithALineBreak)
{
    PrintCaption(s, QStringLiteral("2001"), captionFont, Qt::red, {700, 120}, true);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_DOUBLE_EQ(printed.front().x, 700);
    EXPECT_DOUBLE_EQ(printed.front().y, 120);
    EXPECT_EQ(printed.front().color, QColor(Qt::red));
    // The line break is the caption's line: x back to the edge, y one line of its font down.
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_GT(s.currentY(), 120);
    expectFontAndColourBack();
}

}  // namespace
