#pragma once

#include "engine/day_label.h"

#include <QColor>

// The fixed 16-colour palette that the drawings name by index (0 black, 1 dark blue,
// 4 dark red, 7 light grey, 8 grey, 13 magenta, 14 yellow, 15 white...).
// An index outside 0..15 gives black.
QColor QBColor(int index);

// The QColor of an engine colour (0xRRGGBB).
inline QColor ColorOf(Rgb rgb)
{
    return QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
