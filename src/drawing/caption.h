// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

class QColor;
class QFont;
class QRectF;
class QString;
class Surface;

// A caption printed on a surface in its own font (family, size, bold; the surface's italic
// state stays) and colour, as the printer reproduces a label. The surface's font and
// colours are put back afterwards; its position is left after the text.

// The caption's top-left corner at `at`; with `lineBreak`, the position moves to the next
// line as Surface::print does.
void PrintCaption(Surface& surface, const QString& text, const QFont& font, const QColor& color,
                  QPointF at, bool lineBreak = false);

// The caption centred in `box`, measured on the surface in its own font.
void PrintCaptionCentred(Surface& surface, const QString& text, const QFont& font,
                         const QColor& color, const QRectF& box);
