// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/stat_windows.h"

#include "ui/window_hub.h"

StatisticsWindows::StatisticsWindows()
{
    // Either window may be made first, so both hooks set the progress window: whichever is made
    // second finds the other and links them.
    m_statistics.onMade = [this](StatisticsWindow& statistics) {
        linkToDayList(statistics);
        if (DayListWindow* list = m_dayList.ifMade())
            list->setProgressWindow(&statistics);
    };
    m_dayList.onMade = [this](DayListWindow& list) {
        if (StatisticsWindow* statistics = m_statistics.ifMade())
            list.setProgressWindow(statistics);
    };
}

// The day list follows what the statistics window shows.
void StatisticsWindows::linkToDayList(StatisticsWindow& statistics)
{
    // The connections use the statistics window as context, so they end with it; dayList() is used
    // here rather than ifMade(), so the list gets the title even before it is first shown.
    QObject::connect(&statistics, &StatisticsWindow::titleChanged, &statistics, [this](const QString& title) {
        DayListWindow& list = dayList();
        list.setWindowTitle(title);
        list.setStatTitle(title);
    });
    QObject::connect(&statistics, &StatisticsWindow::statisticsShown, &statistics,
                     [this](const StatRequest& request, StatCategory category) {
                         DayListWindow& list = dayList();
                         // A hidden list is not refilled; a row chosen later fills it anew through
                         // categoryChosen.
                         if (list.isVisible())
                             list.Display_Detail_Stat(request, category);
                     });
    QObject::connect(&statistics, &StatisticsWindow::categoryChosen, &statistics,
                     [this](const QString& label, const QString& title, const StatRequest& request,
                            StatCategory category) {
                         DayListWindow& list = dayList();
                         list.setCategoryLabel(label);
                         list.setStatTitle(title);
                         list.Display_Detail_Stat(request, category);
                     });
}

void StatisticsWindows::connect(QObject* owner)
{
    WindowHub& hub = Windows();
    hub.ShowStatistics.connect(owner, [this](const StatRequest& request) { statistics().ShowStatistics(request); });
    // Asks the lazy holder rather than statistics(), which would make the window just to answer
    // no.
    hub.StatisticsVisible.connect(owner, [this] { return m_statistics.isVisible(); });
    hub.RedisplayStatistics.connect(owner, [this] {
        // Counts again with the request already shown, and only while the window is visible.
        if (m_statistics.isVisible()) {
            StatisticsWindow& shown = statistics();
            shown.ShowStatistics(shown.statRequest());
        }
    });
    hub.ListStatisticsRow.connect(owner, [this](int category) { statistics().listRow(category); });
    hub.StatisticsWindow.connect(owner, [this]() -> QWidget* { return &statistics(); });
    // Same as above: the list is not made just to report it hidden.
    hub.DayListVisible.connect(owner, [this] { return m_dayList.isVisible(); });
    hub.ShowExportPanel.connect(owner, [this](bool shown) { dayList().showExportPanel(shown); });
    hub.DayListWindow.connect(owner, [this]() -> QWidget* { return &dayList(); });
}
