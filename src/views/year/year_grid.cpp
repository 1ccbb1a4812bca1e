// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The year grid: a page of month columns, one row per day, an empty row after each Sunday.

#include "views/year/year_window.h"

#include "drawing/caption.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/year.h"
#include "ui/clickable_label.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/shared_state.h"
#include "views/year/year_grid_painter.h"

#include <QLineEdit>

namespace {

const QColor TitleGreen(0, 128, 0);

// A title's width on the window, in whole pixels: on paper the month names are centred in
// the width their labels would take there.
double TitleWidthOnScreen(const TwipsBox& title)
{
    return PixelsToTwips(TwipsRect(title.left, title.top, title.width, title.height).width());
}

}  // namespace

YearGridMetrics ScreenYearGridMetrics()
{
    const GridMetricsTable& g = GridMetrics();
    return {g[GM_ColumnLeft], g[GM_TitleTop],  g[GM_DayNumberX],        g[GM_LabelX],
            g[GM_MoonDx],     g[GM_MoonDy],    g[GM_ColumnWidth],       g[GM_RowHeight],
            g[GM_ColumnGap],  g[GM_WeekNumberPoints], g[GM_DisplayOptions]};
}

YearGridLayout YearWindow::pageLayout(int page, const YearGridMetrics& metrics) const
{
    const auto tables = TablesFor(m_shownYear, TheCalendar().context());
    return LayOutYearGrid(*tables, metrics, 1 + m_monthsPerPage * page, m_monthsPerPage, m_rowOffset);
}

void YearWindow::Draw_Year(int page, Surface& target, const YearGridMetrics& metrics)
{
    Surface& window = surface();
    const bool printer = target.isPrinter();
    const int n = m_monthsPerPage;

    const int year = m_shownYear;
    if (!IsWorkingYear(year)) {
        if (!printer)
            m_shownLayout = {};
        drawOutOfRange(target, metrics);
        return;
    }
    const YearGridLayout layout = pageLayout(page, metrics);
    if (!printer)
        m_shownLayout = layout;

    if (printer)
        target.setFillColor(window.fillColor());
    else
        window.clear();

    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const YearGridColumn& column = layout.columns[c];
        const QString name = QString::fromUtf8(column.name).toUpper();
        if (printer) {
            // The title printed in its label's font and green where a label would stand,
            // centred by the text's size in the window's font.
            const double w = window.textWidth(name);
            const double h = window.textHeight(name);
            PrintCaption(target, name, TitleFont(), TitleGreen,
                         {column.title.left + (TitleWidthOnScreen(column.title) - w) / 2,
                          column.title.top + (column.title.height - h) / 2 - 20},
                         true);
        } else {
            ClickableLabel* title = titleLabel(int(c));
            PlaceAt(title, column.title.left, column.title.top, column.title.width, column.title.height);
            title->setText(name);
            title->setVisible(true);
        }
        PaintYearColumn(target, layout, column);
    }
    if (!printer)
        hideTitlesFrom(int(layout.columns.size()));

    if (printer) {
        // The year above the grid, in the year box's font and colour.
        const SurfaceStateGuard guard(target);
        target.setFontName(m_annee->font().family());
        target.setFontSize(m_annee->font().pointSizeF());
        target.setForeColor(m_annee->palette().color(QPalette::Text));
        target.setPosition((n * metrics.columnWidth - metrics.columnGap - WidthOf(m_annee)) / 2, TopOf(m_annee));
        target.printNumber(year, true);
    }

    PaintYearDays(target, window, layout);
    if (!printer) {
        PaintPageFrame(window, metrics, n, m_rowOffset, 1, 0);
        update();
    }
}

void YearWindow::drawOutOfRange(Surface& target, const YearGridMetrics& metrics)
{
    const bool printer = target.isPrinter();
    // On paper the text stands inside the frame that printing draws around each band,
    // a line below the band's top; on the window, four lines down from its corner.
    const double left = printer ? metrics.columnLeft : 0;
    auto newLine = [&] {
        target.print(QString(), true);
        target.setPosition(left, target.currentY());
    };
    target.clear();
    if (printer)
        target.setPosition(left, metrics.titleTop);
    for (int line = 0; line < (printer ? 1 : 4); ++line)
        newLine();
    target.print(QStringLiteral("Calendrier grégorien "));
    if (m_monthsPerPage < 2)
        newLine();
    target.print(QStringLiteral("de 1583 à 5000."), true);
    if (!printer) {
        hideTitlesFrom(0);
        update();
    }
}

void YearWindow::hideTitlesFrom(int first)
{
    for (int k = first < 0 ? 0 : first; k < 12 && m_monthTitles[std::size_t(k)]; ++k)
        m_monthTitles[std::size_t(k)]->setVisible(false);
}

void YearWindow::paintOver(Surface& shown) const
{
    if (const YearGridDay* selected = CellShowing(m_shownLayout, Selection().day())) {
        // Inverted, the day's text and the lines under the bar stay readable; on the
        // window's ground the bar shows RGB(127, 255, 245).
        const TwipsBox& bar = selected->box;
        shown.setDrawMode(Surface::DrawMode::Xor);
        shown.filledBox(bar.left, bar.top, bar.right(), bar.bottom(), QBColor(Palette::DarkRed));
        shown.setDrawMode(Surface::DrawMode::Copy);
    }
    if (!hasFocus())
        return;
    // The focus frame: black, two pixels wide, inside the day's row, on the window's fixed
    // light ground and on the bar alike, whatever the desktop's theme.
    if (const YearGridDay* focused = CellShowing(m_shownLayout, dayToOpen())) {
        const TwipsBox& cell = focused->box;
        const double pixel = PixelsToTwips(1);
        const SurfaceStateGuard guard(shown);
        shown.setDrawWidth(2);
        shown.box(cell.left + pixel, cell.top + pixel, cell.right() - pixel, cell.bottom() - pixel,
                  QBColor(Palette::Black));
    }
}
