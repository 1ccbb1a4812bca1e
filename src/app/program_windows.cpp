// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_windows.h"

#include "ui/icon_service.h"
#include "ui/quit.h"
#include "ui/window_hub.h"
#include "views/day/day_sheet.h"
#include "views/help/help_window.h"
#include "views/month/month_window.h"
#include "views/names/first_names_window.h"
#include "views/preferences/preferences_window.h"
#include "views/today/today_strip.h"
#include "views/year/year_window.h"

// The year view is made here, and is declared first, so it exists before any entry point below is
// put in the window hub.
ProgramWindows::ProgramWindows()
    : m_yearView(std::make_unique<YearWindow>())
{
    // Both hooks give one Illustrations object to the month view and the day sheet, whichever is
    // made first. It is declared before them, so it outlives both.
    m_month.onMade = [this](MonthWindow& month) { month.shareIllustrations(m_illustrations); };
    m_daySheet.onMade = [this](DaySheet& sheet) { sheet.shareIllustrations(m_illustrations); };
    StartIconService(this);
    // QuitProgram deletes the temporary files, closes all windows and ends the event loop with
    // status 0.
    Windows().Quit.connect(this, [] { QuitProgram(); });
    ConnectDaySheet(this, m_daySheet);
    ConnectMonthView(this, m_month);
    ConnectFirstNames(this, m_firstNames);
    m_statistics.connect(this);
    ConnectTodayStrip(this, m_todayStrip);
    ConnectHelp(this, m_help);
    ConnectPreferences(this, m_preferences);
}

// Defaulted here rather than in the header because the window types are complete here, and the
// unique_ptr and lazy windows need them to delete what they hold.
ProgramWindows::~ProgramWindows() = default;

HelpWindow& ProgramWindows::help()
{
    return m_help.get();
}

// Null while the month view is hidden, even if it was made earlier.
MonthWindow* ProgramWindows::shownMonthView() const
{
    return m_month.isVisible() ? m_month.ifMade() : nullptr;
}

HelpWindow* ProgramWindows::shownHelp() const
{
    return m_help.isVisible() ? m_help.ifMade() : nullptr;
}

StatisticsWindow& ProgramWindows::statistics()
{
    return m_statistics.statistics();
}

// The preferences window is the one that reports a chosen size. SizedProgramWindows passes a
// `resize` that remakes every window at that size.
void ProgramWindows::connectDisplaySize(int percent, std::function<void(int percent)> resize)
{
    ConnectDisplaySize(m_preferences, percent, std::move(resize));
}
