// Start-up and the clock: the main window's load handler, its moon icon and Timer1, which
// keeps the views in step with the system date.

#include "views/year/year_window.h"

#include "drawing/moon_pictures.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/moon.h"
#include "engine/tables.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

CivilDate systemDate()
{
    const LocalDateTime now = Now();
    return CivilDate{now.day, now.month, now.year};
}

}  // namespace

void Form1::Form_Load(const std::optional<CivilDate>& referenceDate)
{
    LoadBuiltInTables();
    MakeTempFolder();

    m_monthsPerPage = 3;
    m_pageIndex = 0;
    m_rowOffset = 0;
    Shared().SelDay = NoDay;

    const QScreen* screen = this->screen();
    m_scrollmois->setVisible(screen && PixelsToTwips(screen->geometry().width()) < 11000);
    placeYearBox();

    show();
    surface().setFillColor(surface().backColor());

    m_lastDateSeen = systemDate();
    Shared().TodayDay = DayNumberOf(m_lastDateSeen.day, m_lastDateSeen.month, m_lastDateSeen.year);

    CivilDate reference = m_lastDateSeen;
    m_referenceDay = Shared().TodayDay;
    if (referenceDate) {
        reference = *referenceDate;
        m_referenceDay = DayNumberOf(reference.day, reference.month, reference.year);
    }

    m_anchorMonth = reference.month;
    m_pageIndex = (reference.month - 1) / std::max(m_monthsPerPage, 1);
    m_annee->setText(QString::number(reference.year));  // computes and draws the year

    SetWindowMoonIcon(JulianDayOf(m_lastDateSeen.year, m_lastDateSeen.month, m_lastDateSeen.day));
    RestartClock();
}

void Form1::SetWindowMoonIcon(JulianDay j)
{
    setWindowIcon(Image1(MoonPhaseOf(j).eighth));
}

void Form1::RestartClock()
{
    m_clockSync = -1;
    m_timer1->start(1000);
}

void Form1::StopClock()
{
    m_timer1->stop();
    m_clockSync = -1;  // the next start counts its seconds afresh
}

void Form1::Timer1_Timer()
{
    if (m_clockSync != 0) {
        if (m_clockSync == -1)
            Windows().Display_Today();  // the today strip opens by itself at the first tick
        m_clockSync = Now().second;
        if (m_clockSync == 0)
            m_timer1->setInterval(30000);
    }
    if (Windows().TodayStripVisible())
        Windows().Display_Time();

    const CivilDate today = systemDate();
    if (today == m_lastDateSeen)
        return;
    m_lastDateSeen = today;
    Shared().TodayDay = DayNumberOf(today.day, today.month, today.year);
    if (Windows().TodayStripVisible())
        Windows().Display_Today();

    redrawDayViews();  // so that today's mark moves
}

void Form1::redrawDayViews()
{
    QWidget* active = QApplication::activeWindow();
    Annee_Change();  // the same year again
    if (Windows().MonthViewVisible())
        Windows().ShowMonth(std::nullopt);
    if (Windows().DaySheetVisible())
        Windows().ShowOnDaySheet(Windows().ShownDay());
    if (active)
        active->activateWindow();
}

void Form1::RedrawViews()
{
    redrawDayViews();
    if (Windows().TodayStripVisible())
        Windows().Display_Today();
    Windows().RedisplayStatistics();
}
