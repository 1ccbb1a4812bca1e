#pragma once

#include "ui/lazy_window.h"
#include "views/stats/day_list_window.h"
#include "views/stats/stat_window.h"

class QObject;

// The two statistics windows, each made on first use, and what passes between them: the
// day list follows the statistics window's title and rows, and the statistics window's
// icon shows the progress of the list's counting. Neither window knows the other.
class StatisticsWindows {
public:
    StatisticsWindows();

    Form5& statistics() { return m_statistics.get(); }
    bool statisticsExists() const { return m_statistics.exists(); }
    Form6& dayList() { return m_dayList.get(); }
    bool dayListExists() const { return m_dayList.exists(); }

    // Puts the two windows' entry points in the window hub, owned by `owner`, which
    // holds this.
    void connect(QObject* owner);

private:
    void linkToDayList(Form5& statistics);

    LazyWindow<Form5> m_statistics;
    LazyWindow<Form6> m_dayList;
};
