// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/year/year_grid_painter.h"

#include "drawing/moon_glyph.h"
#include "drawing/qbcolor.h"
#include "drawing/surface.h"
#include "drawing/twips.h"

namespace {

struct FrameLook {
    QColor frame;
    QColor separator;
    int width;
};

FrameLook FrameLookOf(const Surface& target)
{
    // On paper frames and separators are black and two wide; on the window the frame is light
    // grey, the separator grey, one wide.
    if (target.isPrinter())
        return {QBColor(Palette::Black), QBColor(Palette::Black), 2};
    return {QBColor(Palette::LightGrey), QBColor(Palette::Grey), 1};
}

bool ShowsFrames(const YearGridLayout& layout)
{
    // One bit of the display options turns on the column frames, the Sunday separators and the
    // lines redrawn after a first-quarter glyph.
    return (layout.metrics.displayOptions & YearGridShowFrames) != 0;
}

// The day number as two characters, one digit padded with a figure space, which is as
// wide as a digit: the units of 7 stand under those of 17.
QString twoDigits(int d)
{
    return QStringLiteral("%1").arg(d, 2, 10, FigureSpace);
}

}  // namespace

void PaintYearColumn(Surface& dest, const YearGridLayout& layout, const YearGridColumn& column)
{
    for (const YearWeekLabel& week : column.weeks) {
        // Position, colour and transparent fill are set before the guard and stay on dest
        // afterwards; only the small font size and weight are undone after each label.
        dest.setPosition(week.x, week.y);
        dest.setForeColor(QBColor(Palette::LightGrey));
        dest.setFillStyle(Surface::FillStyle::Transparent);
        const SurfaceStateGuard guard(dest);
        dest.setFontSize(layout.metrics.weekNumberPoints);
        dest.setFontWeight(1);
        dest.print(QString::fromStdString(week.text));
    }
    if (ShowsFrames(layout)) {
        const FrameLook look = FrameLookOf(dest);
        const SurfaceStateGuard guard(dest);
        dest.setDrawWidth(look.width);
        const TwipsBox& f = column.frame;
        // The four sides, drawn clockwise from the top-left corner.
        dest.line(f.left, f.top, f.right(), f.top, look.frame);
        dest.line(f.right(), f.top, f.right(), f.bottom(), look.frame);
        dest.line(f.right(), f.bottom(), f.left, f.bottom(), look.frame);
        dest.line(f.left, f.bottom(), f.left, f.top, look.frame);
    }
}

void PaintYearDays(Surface& target, Surface& window, const YearGridLayout& layout)
{
    const YearGridMetrics& g = layout.metrics;
    const FrameLook look = FrameLookOf(target);
    const bool printer = target.isPrinter();
    for (const YearGridDay& day : layout.cells) {
        const double x = day.textX;
        const double y = day.textY;
        if (day.moonPhase != 0) {
            // The glyph goes down before the day's text, at the text's own position shifted by the
            // metric offsets.
            Moon_Glyph(target, x, y, 70, day.moonPhase, g.moonDx, g.moonDy);
            if (day.moonPhase == 2 && ShowsFrames(layout)) {
                // The first quarter's erasing box crossed the frame lines: draw them again.
                const SurfaceStateGuard guard(target);
                target.setDrawWidth(look.width);
                // On row 36 the redrawn lines are one row high, elsewhere 1.1 rows: with 175-twip
                // rows, 175 against 192.5 twips.
                const double h = day.row != 36 ? 1.1 * g.rowHeight : g.rowHeight;
                target.line(day.box.left, y, day.box.left, y + h, look.frame);
                // The second line stands one gap to the left; the first column has no column on
                // its left, so it gets none.
                if (day.column > 0)
                    target.line(day.box.left - g.columnGap, y, day.box.left - g.columnGap, y + h, look.frame);
            }
        }
        target.setForeColor(ColorOf(day.color));
        target.setPosition(x, y);
        target.setFontItalic(false);
        if (printer)
            target.setFontBold((day.marks & (MarkRest | MarkToday)) != 0);
        target.print(QString::fromStdString(day.weekday));
        target.setCurrentX(x + g.dayNumberX);
        target.print(twoDigits(day.dayOfMonth));
        target.setCurrentX(x + g.labelX);
        target.setFontItalic((day.marks & MarkFeast) != 0);

        const QString label = QString::fromStdString(day.label);
        // The label is measured in the window's font with the target's italic, so a printed label
        // is cut over to the narrow face just where the screen one would be.
        window.setFontItalic(target.fontItalic());
        // The room left is the column less the label's and the number's offsets.
        if (window.textWidth(label) > g.columnWidth - g.labelX - g.dayNumberX) {
            const SurfaceStateGuard guard(target);
            target.setFontName(QStringLiteral("Arial Narrow"));
            target.print(label);
        } else {
            target.print(label);
        }

        if (day.sunday && ShowsFrames(layout)) {
            // Half a row below the Sunday's row, that is through the middle of the empty row after
            // it.
            const double middle = y + 1.5 * g.rowHeight;
            target.line(day.box.left, middle, day.box.right(), middle, look.separator);
        }
    }
}

void PaintPageFrame(Surface& dest, const YearGridMetrics& g, int pageColumns, int rowOffset, int drw, double ep)
{
    if (pageColumns <= 0)
        return;
    dest.setFillStyle(Surface::FillStyle::Transparent);  // stays so afterwards
    const SurfaceStateGuard guard(dest);
    dest.setDrawWidth(drw);
    // Moving out half the line width puts the line's inner edge ep outside the grid: on the
    // window, drw 1 and ep 0 give columnLeft − 0.5.
    const double left = g.columnLeft - drw / 2.0 - ep;
    const double top = g.titleTop - drw / 2.0 - ep;
    // n columns, less the gap after the last, widened by the margins and the line.
    const double width = pageColumns * g.columnWidth - g.columnGap + 2 * ep + drw;
    // 37.1 rows less those scrolled off: with 175-twip rows and no offset, 6492.5 twips before
    // margins and line.
    const double height = (37.1 - rowOffset) * g.rowHeight + 2 * ep + drw;
    dest.box(left, top, left + width, top + height, QBColor(Palette::DarkMagenta));
}
