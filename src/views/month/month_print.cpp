// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing the month view: the view as it stands, with the logo right of the grid.

#include "views/month/month_window.h"

#include "drawing/logo.h"
#include "engine/tables.h"
#include "ui/print_page.h"

void MonthWindow::Print_Month()
{
    const std::string_view month = MonthNames[std::size_t(m_monthIndex + 1)];
    const QString pdfName = QStringLiteral("Calendrier_%1_%2.pdf")
                                .arg(QString::fromUtf8(month.data(), qsizetype(month.size())))
                                .arg(m_monthYear);
    // The logo stands right of the grid, rising from the level of the third row's text
    // origin, its points 6 twips apart across and 4 up.
    const MonthGridGeometry g = grid();
    const double logoX = g.x0 + MonthGridColumns * g.w;
    const PrintOutcome outcome = PrintPage(pdfName, logoX + LogoWidth(6), [&](Surface& printer) {
        Mois_Revois(printer);
        Draw_Logo(printer, g.y0 + 2 * g.h, logoX, 4, 6);
    });
    Mois_Revois(surface());
    ReportPrintOutcome(outcome, this);
}
