// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

double ScreenTwipsPerPixel()
{
    // Only a QGuiApplication has screens; in a core-only application, or with no application at
    // all, the fallback of 96 DPI applies.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // A zero or negative DPI also falls back to 96; 144 DPI gives 1440 / 144 = 10 twips per pixel.
    return TwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

int TwipsToPixels(double twips)
{
    // std::lround rounds halves away from zero: at 15 twips per pixel, 112.5 twips (7.5 pixels)
    // gives 8.
    return int(std::lround(twips / ScreenTwipsPerPixel()));
}

double PixelsToTwips(double pixels)
{
    return pixels * ScreenTwipsPerPixel();
}

QRect TwipsRect(double left, double top, double width, double height)
{
    // Rounding each edge rather than the width: a left of 112.5 twips and a width of 112.5 give x
    // 8 and right edge 15, so a width of 7, and a neighbour at 225 twips starts at 15.
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    // Both edges rounded, so that neighbours placed edge to edge meet without a gap.
    return QRect(x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y);
}

// setGeometry counts from the parent's top-left corner, or from the screen for a window.
void PlaceAt(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void MoveTo(QWidget* widget, double left, double top)
{
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

// No rounding back: a widget placed at 100 twips lies at 7 pixels at 15 twips per pixel, so it
// reads as 105 twips.
double LeftOf(const QWidget* widget)
{
    return PixelsToTwips(widget->x());
}

double TopOf(const QWidget* widget)
{
    return PixelsToTwips(widget->y());
}

double WidthOf(const QWidget* widget)
{
    return PixelsToTwips(widget->width());
}

double HeightOf(const QWidget* widget)
{
    return PixelsToTwips(widget->height());
}
