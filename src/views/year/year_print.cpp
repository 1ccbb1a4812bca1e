// Printing the year view: the page shown, or the whole year in two bands of six months
// when the window is maximised, on one sheet.

#include "views/year/year_window.h"

#include "drawing/logo.h"
#include "ui/print_page.h"
#include "ui/shared_state.h"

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

// Sets the printed metrics for its lifetime and puts the screen's back afterwards.
class PrintedMetrics {
public:
    PrintedMetrics()
        : m_columnLeft(GridMetrics()[GM_ColumnLeft])
        , m_titleTop(GridMetrics()[GM_TitleTop])
        , m_columnWidth(GridMetrics()[GM_ColumnWidth])
        , m_rowHeight(GridMetrics()[GM_RowHeight])
    {
        GridMetrics()[GM_ColumnWidth] = PrintedColumnWidth;
        GridMetrics()[GM_RowHeight] = PrintedRowHeight;
        GridMetrics()[GM_ColumnLeft] = PrintedColumnLeft;
    }
    ~PrintedMetrics()
    {
        GridMetrics()[GM_ColumnLeft] = m_columnLeft;
        GridMetrics()[GM_TitleTop] = m_titleTop;
        GridMetrics()[GM_ColumnWidth] = m_columnWidth;
        GridMetrics()[GM_RowHeight] = m_rowHeight;
    }
    PrintedMetrics(const PrintedMetrics&) = delete;
    PrintedMetrics& operator=(const PrintedMetrics&) = delete;

    // The titles' top of band i: 630, then 7805.
    int titleTopOfBand(int i) const { return m_titleTop + RowsPerBand * PrintedRowHeight * i; }

private:
    const int m_columnLeft;
    const int m_titleTop;
    const int m_columnWidth;
    const int m_rowHeight;
};

}  // namespace

void Form1::Print_Year()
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
    const GridMetricsTable& screen = GridMetrics();
    const double width = PrintedColumnLeft + n * PrintedColumnWidth + screen[GM_FrameMargin] + LogoWidth(LogoXStep);

    PrintOutcome outcome;
    {
        // Shown again however the printing ends.
        const std::unique_ptr<Form1, void (*)(Form1*)> shownAgain(this, [](Form1* w) { w->show(); });
        outcome = PrintPage(
            QStringLiteral("Calendrier_%1.pdf").arg(m_shownYear), width, [&](Surface& printer) {
                printer.setState(surface().state());
                const PrintedMetrics printed;
                GridMetricsTable& g = GridMetrics();
                for (int i = 0; i < bands; ++i) {
                    g[GM_TitleTop] = printed.titleTopOfBand(i);
                    Draw_Year(m_pageIndex + i, printer);
                    Show_Borders(printer, PrintedFrameWidth, g[GM_FrameMargin]);
                }
                // Right of the frame, its lowest point level with the last band's last row.
                Draw_Logo(printer, (37 - m_rowOffset) * g[GM_RowHeight] + g[GM_TitleTop],
                          n * g[GM_ColumnWidth] + g[GM_ColumnLeft] + g[GM_FrameMargin], LogoYStep, LogoXStep);
            });
    }
    Draw_Year(m_pageIndex, surface());
    ReportPrintOutcome(outcome, this);
}
