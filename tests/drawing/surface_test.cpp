// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "drawing/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QColor Paper(255, 255, 245);

// A 200 × 100 pixel window image on the year view's paper colour.
struct SurfaceTest : ::testing::Test {
    Surface s;
    void SetUp() override
    {
        ASSERT_DOUBLE_EQ(ScreenTwipsPerPixel(), 15.0);
        s.setBackColor(Paper);
        s.resize(QSize(200, 100));
        s.clear();
    }
    QColor at(int px, int py) const { return s.image().pixelColor(px, py); }
};

TEST_F(SurfaceTest, TwipsMapToPixelsAtFifteenPerPixel)
{
    s.line(0, 150 + 7, 1500, 150 + 7, Qt::black);  // row 10, inside the pixel
    EXPECT_EQ(at(50, 10), QColor(Qt::black));
    EXPECT_EQ(at(50, 9), Paper);
    EXPECT_EQ(at(50, 11), Paper);
    EXPECT_DOUBLE_EQ(s.currentX(), 1500);
    EXPECT_DOUBLE_EQ(s.currentY(), 157);
    EXPECT_EQ(s.pointColor(50 * 15 + 7, 10 * 15 + 7), QColor(Qt::black));
}

TEST_F(SurfaceTest, XorBarInvertsAndTwiceRestores)
{
    s.setForeColor(QBColor(1));
    s.print(QStringLiteral("Lu  1 Nouvel An"));
    const QImage before = s.image().copy();

    s.setDrawMode(Surface::DrawMode::Xor);
    s.filledBox(0, 0, 1500, 600, QBColor(4));
    // White XOR RGB(128, 0, 0) is RGB(127, 255, 255); the paper gives RGB(127, 255, 245).
    EXPECT_EQ(at(50, 20), QColor(127, 255, 245));
    EXPECT_NE(s.image(), before);
    s.filledBox(0, 0, 1500, 600, QBColor(4));
    EXPECT_EQ(s.image(), before);

    s.resize(QSize(10, 10));
    s.setBackColor(Qt::white);
    s.clear();
    s.filledBox(0, 0, 150, 150, QBColor(4));
    EXPECT_EQ(at(5, 5), QColor(127, 255, 255));
}

// A slanting line is drawn pixel for pixel by default, so that XOR bars invert exactly;
// antialiased, its edges blend into the ground. XOR stays exact either way.
TEST_F(SurfaceTest, AntialiasingBlendsEdgesOfCopiedLinesOnly)
{
    auto blendedPixels = [this] {
        int blended = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (at(x, y) != Paper && at(x, y) != QColor(Qt::black))
                    ++blended;
        return blended;
    };
    s.line(150, 150, 1500, 900, Qt::black);
    EXPECT_EQ(blendedPixels(), 0);

    s.clear();
    s.setAntialiased(true);
    s.line(150, 150, 1500, 900, Qt::black);
    EXPECT_GT(blendedPixels(), 0);

    s.clear();
    const QImage before = s.image().copy();
    s.setDrawMode(Surface::DrawMode::Xor);
    s.line(150, 150, 1500, 900, QBColor(4));
    s.line(150, 150, 1500, 900, QBColor(4));
    EXPECT_EQ(s.image(), before);
}

TEST_F(SurfaceTest, TransparentCircleKeepsItsInside)
{
    s.filledBox(0, 0, 3000, 1500, QColor(0, 0, 200));
    s.setFillStyle(Surface::FillStyle::Transparent);
    s.setFillColor(Qt::red);
    s.circle(1500, 750, 600, Qt::black);
    EXPECT_EQ(at(100, 50), QColor(0, 0, 200));
    EXPECT_EQ(at(100, 50 - 40 + 1), QColor(0, 0, 200));

    s.setFillStyle(Surface::FillStyle::Solid);
    s.circle(1500, 750, 600, Qt::black);
    EXPECT_EQ(at(100, 50), QColor(Qt::red));
    EXPECT_EQ(at(100, 50 - 40 - 3), QColor(0, 0, 200));  // outside stays
}

TEST_F(SurfaceTest, OutlinedBoxFillsOnlyWhenSolid)
{
    s.setFillColor(Qt::green);
    s.setFillStyle(Surface::FillStyle::Transparent);
    s.box(150, 150, 1500, 1050, Qt::black);
    EXPECT_EQ(at(10, 10), QColor(Qt::black));
    EXPECT_EQ(at(50, 40), Paper);
    s.setFillStyle(Surface::FillStyle::Solid);
    s.box(150, 150, 1500, 1050, Qt::black);
    EXPECT_EQ(at(50, 40), QColor(Qt::green));
    EXPECT_EQ(at(100, 10), QColor(Qt::black));
}

TEST_F(SurfaceTest, PrintAdvancesAndBreaksLines)
{
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(8.25);
    s.setFontBold(true);
    s.setPosition(300, 200);
    s.print(QStringLiteral("Lu"));
    EXPECT_NEAR(s.currentX(), 300 + s.textWidth(QStringLiteral("Lu")), 1e-9);
    EXPECT_GT(s.textWidth(QStringLiteral("Lu")), 100);
    EXPECT_DOUBLE_EQ(s.currentY(), 200);

    const double x = s.currentX();
    s.printNumber(7);
    EXPECT_NEAR(s.currentX() - x, s.textWidth(QStringLiteral(" 7 ")), 1e-9);
    s.printNumber(-7, true);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_NEAR(s.currentY(), 200 + s.textHeight(), 1e-9);

    s.tab(3);
    EXPECT_GT(s.currentX(), 0);
}

TEST_F(SurfaceTest, TextIsDrawnBelowAndRightOfThePosition)
{
    s.setForeColor(Qt::black);
    s.setFontSize(14.25);
    s.setPosition(750, 300);
    s.print(QStringLiteral("MMM"));
    bool inkAbove = false;
    bool inkInside = false;
    for (int px = 0; px < 200; ++px) {
        for (int py = 0; py < 100; ++py) {
            if (at(px, py) == Paper)
                continue;
            if (py < 20 || px < 50)
                inkAbove = true;
            else
                inkInside = true;
        }
    }
    EXPECT_FALSE(inkAbove);
    EXPECT_TRUE(inkInside);
}

// Every setting a drawing step may change, each away from its default.
void setDistinctState(Surface& s)
{
    s.setForeColor(QColor(1, 2, 3));
    s.setFillColor(QColor(4, 5, 6));
    s.setBackColor(QColor(7, 8, 9));
    s.setFillStyle(Surface::FillStyle::Solid);
    s.setDrawWidth(3);
    s.setDrawMode(Surface::DrawMode::Xor);
    s.setAntialiased(true);
    s.setFontName(QStringLiteral("Arial Narrow"));
    s.setFontSize(14.25);
    s.setFontWeight(1);
    s.setFontItalic(true);
}

void expectDistinctState(const Surface& s)
{
    EXPECT_EQ(s.foreColor(), QColor(1, 2, 3));
    EXPECT_EQ(s.fillColor(), QColor(4, 5, 6));
    EXPECT_EQ(s.backColor(), QColor(7, 8, 9));
    EXPECT_EQ(s.fillStyle(), Surface::FillStyle::Solid);
    EXPECT_EQ(s.drawWidth(), 3);
    EXPECT_EQ(s.drawMode(), Surface::DrawMode::Xor);
    EXPECT_TRUE(s.antialiased());
    EXPECT_EQ(s.fontName(), QStringLiteral("Arial Narrow"));
    EXPECT_DOUBLE_EQ(s.fontSize(), 14.25);
    EXPECT_EQ(s.fontWeight(), 1);  // the exact weight, not only bold or not
    EXPECT_TRUE(s.fontItalic());
}

TEST_F(SurfaceTest, StateGuardPutsEverySettingBackButNotThePosition)
{
    setDistinctState(s);
    {
        const SurfaceStateGuard guard(s);
        s.setForeColor(Qt::black);
        s.setFillColor(Qt::white);
        s.setBackColor(Qt::white);
        s.setFillStyle(Surface::FillStyle::Transparent);
        s.setDrawWidth(1);
        s.setDrawMode(Surface::DrawMode::Copy);
        s.setAntialiased(false);
        s.setFontName(QStringLiteral("Arial"));
        s.setFontSize(8.25);
        s.setFontBold(true);
        s.setFontItalic(false);
        // Inside the scope the new settings draw: a black copied box, not an inverted one.
        s.filledBox(0, 0, 150, 150);
        EXPECT_EQ(at(5, 5), QColor(Qt::black));
        s.setPosition(300, 200);
        s.print(QStringLiteral("Lu"));
    }
    expectDistinctState(s);
    EXPECT_GT(s.currentX(), 300);  // text printed in the scope moved the position on
    EXPECT_DOUBLE_EQ(s.currentY(), 200);
}

TEST_F(SurfaceTest, NestedStateGuardsUnwindInOrder)
{
    setDistinctState(s);
    {
        const SurfaceStateGuard outer(s);
        s.setDrawWidth(5);
        s.setFontSize(20);
        {
            const SurfaceStateGuard inner(s);
            s.setDrawWidth(7);
            s.setFontSize(30);
        }
        EXPECT_EQ(s.drawWidth(), 5);
        EXPECT_DOUBLE_EQ(s.fontSize(), 20);
    }
    expectDistinctState(s);
}

TEST_F(SurfaceTest, OwnScaleMapsUnitsToTwips)
{
    // One unit is two twips: (375, 75) is (750, 150) twips, pixel (50, 10).
    s.setScale(0, 0, 2, 2);
    s.point(375, 75);
    EXPECT_EQ(at(50, 10), QColor(Qt::black));
    EXPECT_NEAR(s.scaleWidth(), 200 * 15 / 2.0, 1e-6);
    s.resetScale();
    EXPECT_NEAR(s.scaleWidth(), 3000, 1e-6);
}

TEST_F(SurfaceTest, ResizeKeepsWhatFits)
{
    s.filledBox(0, 0, 300, 300, Qt::red);
    s.resize(QSize(300, 120));
    EXPECT_EQ(at(5, 5), QColor(Qt::red));
    EXPECT_EQ(at(250, 110), Paper);
}

TEST_F(SurfaceTest, PictureKeepsItsScreenSize)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    s.drawPicture(picture, 150, 150);
    EXPECT_EQ(at(10, 10), QColor(Qt::blue));
    EXPECT_EQ(at(13, 13), QColor(Qt::blue));
    EXPECT_EQ(at(14, 14), Paper);
}

// A figure space pads a number to the width of a digit in every font the views use,
// though these fonts take the character itself from a fallback font.
TEST_F(SurfaceTest, FigureSpaceIsADigitWide)
{
    for (const char* family : {"Arial", "Arial Narrow"}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << family << (bold ? " bold" : ""));
            s.setFontName(QString::fromUtf8(family));
            s.setFontSize(8.25);
            s.setFontBold(bold);
            const QString padded = QString(FigureSpace) + u'7';
            EXPECT_DOUBLE_EQ(s.textWidth(padded), s.textWidth(QStringLiteral("17")));
            s.setPosition(0, 0);
            s.print(padded);
            EXPECT_DOUBLE_EQ(s.currentX(), s.textWidth(QStringLiteral("17")));
        }
    }
    // The 7 is drawn where the 7 of 17 stands.
    const auto lastInkColumn = [&](const QString& text) {
        s.clear();
        s.print(text);
        int last = -1;
        for (int px = 0; px < 40; ++px)
            for (int py = 0; py < 20; ++py)
                if (at(px, py) != Paper)
                    last = px;
        return last;
    };
    EXPECT_EQ(lastInkColumn(QString(FigureSpace) + u'7'), lastInkColumn(QStringLiteral("17")));
}

TEST(PrinterSurface, DrawsAPageToAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    {
        Surface s(printer);
        EXPECT_TRUE(s.isPrinter());
        s.setFontBold(true);
        s.setPosition(1000, 1000);
        s.print(QStringLiteral("JANVIER"), true);
        EXPECT_DOUBLE_EQ(s.currentX(), 0);
        s.setDrawMode(Surface::DrawMode::Xor);  // drawn as a copy pen on paper
        s.filledBox(100, 100, 2000, 300, QBColor(4));
        s.setDrawWidth(10);
        s.box(50, 50, 5000, 5000, QBColor(5));
        EXPECT_EQ(s.pointColor(100, 100), s.backColor());
        s.endDoc();
    }
    EXPECT_GT(QFileInfo(file).size(), 500);
}

}  // namespace
