#include "views/stats/stat_windows.h"

#include "ui/window_hub.h"

StatisticsWindows::StatisticsWindows()
{
    m_statistics.onMade = [this](Form5& statistics) {
        linkToDayList(statistics);
        if (Form6* list = m_dayList.ifMade())
            list->setProgressWindow(&statistics);
    };
    m_dayList.onMade = [this](Form6& list) {
        if (Form5* statistics = m_statistics.ifMade())
            list.setProgressWindow(statistics);
    };
}

// The day list follows what the statistics window shows.
void StatisticsWindows::linkToDayList(Form5& statistics)
{
    QObject::connect(&statistics, &Form5::titleChanged, &statistics, [this](const QString& title) {
        Form6& list = dayList();
        list.setWindowTitle(title);
        list.setStatTitle(title);
    });
    QObject::connect(&statistics, &Form5::statisticsShown, &statistics,
                     [this](const StatRequest& request, StatCategory category) {
                         Form6& list = dayList();
                         if (list.isVisible())
                             list.Display_Detail_Stat(request, category);
                     });
    QObject::connect(&statistics, &Form5::categoryChosen, &statistics,
                     [this](const QString& label, const QString& title, const StatRequest& request,
                            StatCategory category) {
                         Form6& list = dayList();
                         list.setCategoryLabel(label);
                         list.setStatTitle(title);
                         list.Display_Detail_Stat(request, category);
                     });
}

void StatisticsWindows::connect(QObject* owner)
{
    WindowHub& hub = Windows();
    hub.Display_Stat.connect(owner, [this](const StatRequest& request) { statistics().Display_Stat(request); });
    hub.StatisticsVisible.connect(owner, [this] { return m_statistics.isVisible(); });
    hub.RedisplayStatistics.connect(owner, [this] {
        if (m_statistics.isVisible()) {
            Form5& shown = statistics();
            shown.Display_Stat(shown.statRequest());
        }
    });
    hub.ListStatisticsRow.connect(owner, [this](int category) { statistics().listRow(category); });
    hub.StatisticsWindow.connect(owner, [this]() -> QWidget* { return &statistics(); });
    hub.DayListVisible.connect(owner, [this] { return m_dayList.isVisible(); });
    hub.ShowExportPanel.connect(owner, [this](bool shown) { dayList().showExportPanel(shown); });
    hub.DayListWindow.connect(owner, [this]() -> QWidget* { return &dayList(); });
}
