// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sized_program_windows.h"

#include "app/screen_scale.h"
#include "ui/day_selection.h"
#include "ui/window_hub.h"
#include "views/help/help_browser.h"
#include "views/help/help_window.h"
#include "views/month/month_window.h"
#include "views/preferences/display_size_choice.h"
#include "views/preferences/preferences_window.h"
#include "views/year/year_window.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QTimer>

namespace {

// What the windows show that their remaking keeps.
struct ShownState {
    DayNumber referenceDay = 0;
    int shownYear = 0;
    int pageIndex = 0;
    // NoDay: no day highlighted.
    DayNumber selectedDay = NoDay;
    DayNumber daySheetDay = 0;  // 0: the sheet is hidden
    bool todayStripShown = false;
    bool preferencesShown = false;
    std::optional<YearMonth> month;  // the month view's, when it is shown
    QUrl helpPage;                   // the help's, when it is shown
};

ShownState StateOf(ProgramWindows& windows)
{
    const WindowHub& hub = Windows();
    const YearWindow& yearView = windows.yearView();
    ShownState state;
    // The view's month index counts from 0 and YearMonth's from 1: index 6 is stored as month 7.
    if (const MonthWindow* month = windows.shownMonthView())
        state.month = YearMonth{month->monthYear(), month->monthIndex() + 1};
    if (const HelpWindow* help = windows.shownHelp())
        state.helpPage = help->browser()->source();
    state.referenceDay = yearView.referenceDay();
    state.shownYear = yearView.ShownYear();
    state.pageIndex = yearView.PageIndex();
    state.selectedDay = Selection().day();
    state.daySheetDay = hub.DaySheetVisible() ? hub.ShownDay() : 0;
    state.todayStripShown = hub.TodayStripVisible();
    const QWidget* preferences = hub.PreferencesWindow();
    state.preferencesShown = preferences && preferences->isVisible();
    return state;
}

// Applied in the same order as a later launch's showYearView: the reference day first, then the
// page, then the year, and only then the secondary windows.
void Restore(ProgramWindows& windows, const ShownState& state)
{
    WindowHub& hub = Windows();
    YearWindow& yearView = windows.yearView();
    yearView.startUp(DateOfDayNumber(state.referenceDay));
    yearView.setPageIndex(state.pageIndex);
    yearView.showYear(state.shownYear);
    Selection().select(state.selectedDay);
    if (state.daySheetDay != 0)
        hub.ShowOnDaySheet(state.daySheetDay);
    if (state.month)
        hub.ShowMonth(state.month);
    if (state.todayStripShown)
        hub.ShowToday();
    // Empty when the help was hidden or never made, so it is not opened for nothing.
    if (!state.helpPage.isEmpty())
        windows.help().showPage(state.helpPage);
    if (state.preferencesShown) {
        hub.ShowPreferences();
        // The keyboard back on the list that was used, for the next size.
        if (auto* preferences = dynamic_cast<PreferencesWindow*>(hub.PreferencesWindow()))
            preferences->displaySizeChoice()->sizeBox()->setFocus();
    }
}

}  // namespace

// The screens are scaled before make(), because Qt lays out at the new scale only windows made
// after the change.
SizedProgramWindows::SizedProgramWindows(const std::optional<CivilDate>& referenceDate, int percent)
    : m_percent(percent)
{
    ScaleScreens(m_percent);
    make();
    m_windows->yearView().startUp(referenceDate);
}

SizedProgramWindows::~SizedProgramWindows() = default;

void SizedProgramWindows::make()
{
    m_windows = std::make_unique<ProgramWindows>();
    // The lambda captures this; the ProgramWindows that keeps it is owned by m_windows and is
    // deleted with this object or before it.
    m_windows->connectDisplaySize(m_percent, [this](int percent) { setDisplaySize(percent); });
}

void SizedProgramWindows::setDisplaySize(int percent)
{
    // Deferred with a zero timer: the Préférences window asking is deleted by remake, so remaking
    // inside its own event would delete it under its handler. With this object as context, the
    // call is dropped if this object goes first.
    QTimer::singleShot(0, this, [this, percent] { remake(percent); });
}

void SizedProgramWindows::remake(int percent)
{
    // Choosing the size already in use does nothing: picking 100 at 100 keeps the windows.
    if (percent == m_percent)
        return;
    // Read first, because the reset below deletes the windows it is read from.
    const ShownState state = StateOf(*m_windows);
    // The year view going is not the user closing the last window.
    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Deleted before ScaleScreens, which is meant to be called while no window exists.
    m_windows.reset();
    m_percent = percent;
    ScaleScreens(m_percent);
    make();
    Restore(*m_windows, state);
    // The setting is restored only once the new year view exists and the state is back.
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
}
