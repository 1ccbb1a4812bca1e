// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the clock: the main window's load handler, its moon icon and its clock, which
// keeps the views in step with the calendar's clock.

#include "views/year/year_window.h"

#include "drawing/moon_pictures.h"
#include "drawing/twips.h"
#include "engine/moon.h"
#include "engine/tables.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

void YearWindow::startUp(const std::optional<CivilDate>& referenceDate)
{
    MakeTempFolder();

    m_monthsPerPage = 3;
    m_pageIndex = 0;
    m_rowOffset = 0;
    Selection().clear();

    const QScreen* screen = this->screen();
    m_scrollmois->setVisible(screen && PixelsToTwips(screen->geometry().width()) < 11000);
    placeYearBox();

    show();
    fitIntoScreen();
    m_fitFrameToScreen = true;
    surface().setFillColor(surface().backColor());

    const CivilDate today = TheCalendar().context().today;
    CivilDate reference = today;
    m_referenceDay = TheCalendar().today();
    if (referenceDate) {
        reference = *referenceDate;
        m_referenceDay = DayNumberOf(reference.day, reference.month, reference.year);
    }

    m_anchorMonth = reference.month;
    m_pageIndex = (reference.month - 1) / std::max(m_monthsPerPage, 1);
    showYear(reference.year);

    SetWindowMoonIcon(JulianDayOf(today.year, today.month, today.day));
    RestartClock();
}

void YearWindow::SetWindowMoonIcon(JulianDay j)
{
    setWindowIcon(MoonIcon(MoonPhaseOf(j).eighth));
}

void YearWindow::RestartClock()
{
    m_clockSync = -1;
    m_clockTimer->start(1000);
}

void YearWindow::StopClock()
{
    m_clockTimer->stop();
    m_clockSync = -1;  // the next start counts its seconds afresh
}

void YearWindow::clockTick()
{
    if (m_clockSync != 0) {
        if (m_clockSync == -1)
            Windows().ShowToday();  // the today strip opens by itself at the first tick
        m_clockSync = TheCalendar().clock().now().second;
        if (m_clockSync == 0)
            m_clockTimer->setInterval(30000);
    }
    if (Windows().TodayStripVisible())
        Windows().ShowTime();
    TheCalendar().followClock();  // todayChanged() once midnight passed
}

void YearWindow::showNewToday()
{
    if (Windows().TodayStripVisible())
        Windows().ShowToday();

    redrawDayViews();  // so that today's mark moves
}

void YearWindow::redrawDayViews()
{
    QWidget* active = QApplication::activeWindow();
    setShownYear(m_shownYear);  // the same year drawn again
    if (Windows().MonthViewVisible())
        Windows().ShowMonth(std::nullopt);
    if (Windows().DaySheetVisible())
        Windows().ShowOnDaySheet(Windows().ShownDay());
    if (active)
        active->activateWindow();
}

void YearWindow::RedrawViews()
{
    redrawDayViews();
    if (Windows().TodayStripVisible())
        Windows().ShowToday();
    Windows().RedisplayStatistics();
}
