// Printing the month view: the view as it stands, with the logo right of the grid.

#include "views/month/month_window.h"

#include "drawing/logo.h"
#include "engine/tables.h"
#include "ui/print_page.h"

void Form2::Print_Month()
{
    const std::string_view month = MonthNames[std::size_t(m_monthIndex + 1)];
    const QString pdfName = QStringLiteral("Calendrier_%1_%2.pdf")
                                .arg(QString::fromUtf8(month.data(), qsizetype(month.size())))
                                .arg(m_monthYear);
    const PrintOutcome outcome = PrintPage(pdfName, [this](Surface& printer) {
        Mois_Revois(printer);
        // Right of the grid, rising from the level of the third row's text origin.
        const MonthGridGeometry g = grid();
        Draw_Logo(printer, g.y0 + 2 * g.h, g.x0 + MonthGridColumns * g.w, 4, 6);
    });
    Mois_Revois(surface());
    ReportPrintOutcome(outcome, this);
}
