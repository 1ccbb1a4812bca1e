// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

// Windows are laid out in twips, 1/1440 inch, y downwards. On the screen a twip maps to
// pixels at the screen's logical DPI: 15 twips per pixel at 96 DPI.

inline constexpr double TwipsPerInch = 1440;
inline constexpr double TwipsPerPoint = 20;

// Twips per pixel of the primary screen (15 at 96 DPI; 15 without a screen).
double ScreenTwipsPerPixel();

// Screen pixels of a length in twips, rounded to the nearest.
int TwipsToPixels(double twips);
// Twips of a length in screen pixels.
double PixelsToTwips(double pixels);

// The pixel rectangle of a rectangle given in twips.
QRect TwipsRect(double left, double top, double width, double height);

// Places an ordinary widget at a position and size given in twips, relative to its
// parent (or to the screen for a window).
void PlaceAt(QWidget* widget, double left, double top, double width, double height);
// Moves it without changing its size.
void MoveTo(QWidget* widget, double left, double top);

// The widget's geometry, in twips.
double LeftOf(const QWidget* widget);
double TopOf(const QWidget* widget);
double WidthOf(const QWidget* widget);
double HeightOf(const QWidget* widget);
