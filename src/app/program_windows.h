// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/illustrations.h"
#include "ui/lazy_window.h"
#include "views/stats/stat_windows.h"

#include <QObject>

#include <functional>
#include <memory>

class YearWindow;
class MonthWindow;
class DaySheet;
class FirstNamesWindow;
class TodayStrip;
class HelpWindow;
class PreferencesWindow;

// The desktop program's windows: the year view, made with this object, and the secondary
// windows, each made on first use and deleted with it. It puts every window's entry
// points and the icon service in the window hub, owned by itself: they fall silent when
// it goes. Tests make their own, one per case.
class ProgramWindows : public QObject {
public:
    ProgramWindows();
    ~ProgramWindows() override;

    YearWindow& yearView() { return *m_yearView; }
    HelpWindow& help();
    StatisticsWindow& statistics();
    // The month view and the help window when they are made and shown; none otherwise.
    MonthWindow* shownMonthView() const;
    HelpWindow* shownHelp() const;
    // The windows are shown at `percent` of their size; a size chosen in Préférences goes
    // to `resize`.
    void connectDisplaySize(int percent, std::function<void(int percent)> resize);

private:
    // The members go in reverse order: the windows opened from the year view before it,
    // and before the setting they share.
    std::unique_ptr<YearWindow> m_yearView;
    Illustrations m_illustrations;  // the month view's and the day sheet's
    LazyWindow<MonthWindow> m_month;
    LazyWindow<DaySheet> m_daySheet;
    LazyWindow<FirstNamesWindow> m_firstNames;
    StatisticsWindows m_statistics;
    LazyWindow<TodayStrip> m_todayStrip;
    LazyWindow<HelpWindow> m_help;
    LazyWindow<PreferencesWindow> m_preferences;
};
