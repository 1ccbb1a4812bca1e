// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/month/month_cell_painter.h"

#include "drawing/moon_glyph.h"
#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "views/day/bior_drawing.h"

namespace {

const QString NarrowFontName = QStringLiteral("Arial Narrow");
constexpr double DayNumberSize = 20;

// The frame line inside the box's right side: one pixel on the window at 96 dpi.
constexpr int FrameLineWidth = 15;
// Where the parts of a cell stand, from its text origin.
constexpr int NameTop = 430;
constexpr int DayOfYearTop = 630;
constexpr int MoonX = 860;
constexpr int MoonY = 710;
constexpr int MoonRadius = 80;

void printName(Surface& dest, Surface& window, const QString& name, const MonthGridGeometry& grid)
{
    // Measured in the window's font, so that the printer sets the same names narrow.
    window.setFontName(dest.fontName());
    window.setFontSize(dest.fontSize());
    window.setFontBold(dest.fontBold());
    window.setFontItalic(dest.fontItalic());
    // The name starts at the cell's text origin; wider than the room left of the box's
    // frame line, it would be printed over the line, so it is set narrow.
    if (window.textWidth(name) <= grid.w - MonthCellGapAcross - MonthCellBoxOffset - FrameLineWidth) {
        dest.print(name);
        return;
    }
    const SurfaceStateGuard guard(dest);
    dest.setFontName(NarrowFontName);
    dest.print(name);
}

}  // namespace

void PaintMonthCell(Surface& dest, Surface& window, const MonthCell& cell, const MonthGridGeometry& grid,
                    std::optional<DayNumber> biorhythmsBirth)
{
    const TwipsPoint at = cell.origin;

    // All of the cell's text and its frame take the day's colour; the crescents of the
    // moon symbol cut out with the fill colour, the cell's ground.
    dest.setPosition(at.x, at.y);
    dest.setForeColor(ColorOf(cell.color));
    const QColor ground = ColorOf(cell.ground);
    dest.setFillColor(ground);
    const TwipsBox& box = cell.box;
    dest.filledBox(box.left, box.top, box.right(), box.bottom(), ground);
    dest.setPosition(at.x, at.y);
    {
        const SurfaceStateGuard guard(dest);
        if (dest.isPrinter())
            dest.setDrawWidth(2);
        dest.box(box.left, box.top, box.right(), box.bottom());
    }

    dest.setPosition(at.x, at.y);
    dest.setFontSize(DayNumberSize);
    dest.printNumber(cell.dayOfMonth);
    dest.setFontSize(MonthWindowFontSize);

    if (cell.moonPhase != 0)
        Moon_Glyph(dest, at.x + MoonX, at.y + MoonY, MoonRadius, cell.moonPhase, 0, 0);
    if (biorhythmsBirth)
        Draw_Bior_Bars(dest, at.x, at.y, cell.day, *biorhythmsBirth);

    dest.setPosition(at.x, at.y + NameTop);
    dest.setFontItalic((cell.marks & MarkFeast) != 0);
    printName(dest, window, QString::fromStdString(cell.label), grid);
    dest.setFontItalic(false);
    dest.setFontSize(MonthWindowFontSize);
    dest.setFontBold(false);

    dest.setPosition(at.x, at.y + DayOfYearTop);
    dest.printNumber(cell.dayOfYear);
    dest.print(QStringLiteral("-"));
    dest.printNumber(cell.daysLeft);
    dest.setFontBold(true);
}
