// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing the year view: the page shown, or the whole year in two bands of six months
// when the window is maximised, on one sheet.

#include "views/year/year_window.h"

#include "drawing/logo.h"
#include "ui/print_page.h"
#include "ui/shared_state.h"
#include "views/year/year_grid_painter.h"

#include <memory>

namespace {

// The printed metrics, in twips: 1848-twip columns from x = 70 and 175-twip rows, so that
// a band of 41 rows is 7175 twips high.
constexpr int PrintedColumnWidth = 1848;
constexpr int PrintedRowHeight = 175;
constexpr int PrintedColumnLeft = 70;
constexpr int RowsPerBand = 41;
// The printed frame's line width, in printer dots.
constexpr int PrintedFrameWidth = 10;
// The logo's steps, in twips.
constexpr double LogoXStep = 6;
constexpr double LogoYStep = 4;

// The window's measures made into the printed ones, for band i (0 the upper one): titles
// at 630, then 7805.
YearGridMetrics PrintedMetrics(YearGridMetrics screen, int band)
{
    YearGridMetrics printed = screen;
    printed.columnWidth = PrintedColumnWidth;
    printed.rowHeight = PrintedRowHeight;
    printed.columnLeft = PrintedColumnLeft;
    printed.titleTop = screen.titleTop + RowsPerBand * PrintedRowHeight * band;
    return printed;
}

}  // namespace

void YearWindow::PrintYear()
{
    surface().clear();
    hide();
    int bands = 1;
    if (isMaximized()) {
        m_monthsPerPage = 6;
        m_pageIndex = 0;
        bands = 2;
    }
    const int n = m_monthsPerPage;
    const int frameMargin = GridMetrics()[GM_FrameMargin];
    const double width = PrintedColumnLeft + n * PrintedColumnWidth + frameMargin + LogoWidth(LogoXStep);

    PrintOutcome outcome;
    {
        // Shown again however the printing ends.
        const std::unique_ptr<YearWindow, void (*)(YearWindow*)> shownAgain(this, [](YearWindow* w) { w->show(); });
        outcome = PrintPage(
            QStringLiteral("Calendrier_%1.pdf").arg(m_shownYear), width, [&](Surface& printer) {
                printer.setState(surface().state());
                for (int i = 0; i < bands; ++i) {
                    const YearGridMetrics band = PrintedMetrics(m_metrics, i);
                    Draw_Year(m_pageIndex + i, printer, band);
                    PaintPageFrame(printer, band, n, m_rowOffset, PrintedFrameWidth, frameMargin);
                }
                // Right of the frame, its lowest point level with the last band's last row.
                const YearGridMetrics last = PrintedMetrics(m_metrics, bands - 1);
                Draw_Logo(printer, (37 - m_rowOffset) * last.rowHeight + last.titleTop,
                          n * last.columnWidth + last.columnLeft + frameMargin, LogoYStep, LogoXStep);
            });
    }
    Draw_Year(m_pageIndex);
    ReportPrintOutcome(outcome, this);
}
