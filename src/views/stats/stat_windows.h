// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/lazy_window.h"
#include "views/stats/day_list_window.h"
#include "views/stats/statistics_window.h"

class QObject;

// The two statistics windows, each made on first use, and what passes between them: the
// day list follows the statistics window's title and rows, and the statistics window's
// icon shows the progress of the list's counting. Neither window knows the other.
class StatisticsWindows {
public:
    StatisticsWindows();

    StatisticsWindow& statistics() { return m_statistics.get(); }
    bool statisticsExists() const { return m_statistics.exists(); }
    DayListWindow& dayList() { return m_dayList.get(); }
    bool dayListExists() const { return m_dayList.exists(); }

    // Puts the two windows' entry points in the window hub, owned by `owner`, which
    // holds this.
    void connect(QObject* owner);

private:
    void linkToDayList(StatisticsWindow& statistics);

    LazyWindow<StatisticsWindow> m_statistics;
    LazyWindow<DayListWindow> m_dayList;
};
