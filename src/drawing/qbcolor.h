// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_label.h"

#include <QColor>

// The fixed 16-colour palette of the drawings, by index: an index outside 0..15 gives
// black. Code names the colours with Palette.
QColor QBColor(int index);

// clang-format off
enum class Palette : int {
    Black = 0, DarkBlue = 1, DarkGreen = 2, DarkCyan = 3,
    DarkRed = 4, DarkMagenta = 5, DarkYellow = 6, LightGrey = 7,
    Grey = 8, Blue = 9, Green = 10, Cyan = 11,
    Red = 12, Magenta = 13, Yellow = 14, White = 15,
};
// clang-format on

inline QColor QBColor(Palette colour)
{
    return QBColor(static_cast<int>(colour));
}

// The QColor of an engine colour (0xRRGGBB).
inline QColor ColorOf(Rgb rgb)
{
    return QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
