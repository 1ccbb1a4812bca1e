// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/caption.h"

#include "drawing/surface.h"

#include <QFont>
#include <QRectF>

namespace {

// Family, size and bold come from the font, along with the fore colour; italic is not touched, so
// the surface keeps its own italic state.
void setCaptionFont(Surface& surface, const QFont& font, const QColor& color)
{
    surface.setFontSize(font.pointSizeF());
    surface.setFontBold(font.bold());
    surface.setFontName(font.family());
    surface.setForeColor(color);
}

}  // namespace

void PrintCaption(Surface& surface, const QString& text, const QFont& font, const QColor& color,
                  QPointF at, bool lineBreak)
{
    // The guard restores the font and colours on return, but the position that print moved is left
    // as it is.
    const SurfaceStateGuard guard(surface);
    setCaptionFont(surface, font, color);
    surface.setPosition(at.x(), at.y());
    surface.print(text, lineBreak);
}

void PrintCaptionCentred(Surface& surface, const QString& text, const QFont& font,
                         const QColor& color, const QRectF& box)
{
    const SurfaceStateGuard guard(surface);
    setCaptionFont(surface, font, color);
    // The text is measured after the caption font is set, so a text 1415 wide in a box 2415 wide
    // starts 500 in from the box's left.
    surface.setPosition(box.x() + (box.width() - surface.textWidth(text)) / 2,
                        box.y() + (box.height() - surface.textHeight(text)) / 2);
    surface.print(text);
}
