#include "views/stats/stat_windows.h"

#include "ui/lazy_window.h"
#include "ui/window_hub.h"
#include "views/stats/day_list_window.h"
#include "views/stats/stat_window.h"

namespace {

LazyWindow<Form5> TheStatWindow;
LazyWindow<Form6> TheDayListWindow;

// The day list follows what the statistics window shows.
void LinkToDayList(Form5& statistics)
{
    QObject::connect(&statistics, &Form5::titleChanged, [](const QString& title) {
        Form6& list = DayListWindow();
        list.setWindowTitle(title);
        list.setStatTitle(title);
    });
    QObject::connect(&statistics, &Form5::statisticsShown, [](const StatRequest& request, StatCategory category) {
        Form6& list = DayListWindow();
        if (list.isVisible())
            list.Display_Detail_Stat(request, category);
    });
    QObject::connect(&statistics, &Form5::categoryChosen,
                     [](const QString& label, const QString& title, const StatRequest& request,
                        StatCategory category) {
                         Form6& list = DayListWindow();
                         list.setCategoryLabel(label);
                         list.setStatTitle(title);
                         list.Display_Detail_Stat(request, category);
                     });
}

}  // namespace

Form5& StatWindow()
{
    if (TheStatWindow.exists())
        return TheStatWindow.get();
    Form5& statistics = TheStatWindow.get();
    LinkToDayList(statistics);
    if (TheDayListWindow.exists())
        TheDayListWindow.get().setProgressWindow(&statistics);
    return statistics;
}

bool StatWindowExists()
{
    return TheStatWindow.exists();
}

Form6& DayListWindow()
{
    if (TheDayListWindow.exists())
        return TheDayListWindow.get();
    Form6& list = TheDayListWindow.get();
    if (TheStatWindow.exists())
        list.setProgressWindow(&TheStatWindow.get());
    return list;
}

bool DayListWindowExists()
{
    return TheDayListWindow.exists();
}

void ConnectStatistics(QObject* owner)
{
    WindowHub& hub = Windows();
    hub.Display_Stat.connect(owner, [](const StatRequest& request) { StatWindow().Display_Stat(request); });
    hub.StatisticsVisible.connect(owner, [] { return TheStatWindow.isVisible(); });
    hub.RedisplayStatistics.connect(owner, [] {
        if (TheStatWindow.isVisible()) {
            Form5& statistics = StatWindow();
            statistics.Display_Stat(statistics.statRequest());
        }
    });
    hub.ListStatisticsRow.connect(owner, [](int category) { StatWindow().listRow(category); });
    hub.StatisticsWindow.connect(owner, []() -> QWidget* { return &StatWindow(); });
    hub.DayListVisible.connect(owner, [] { return DayListWindowExists() && DayListWindow().isVisible(); });
    hub.ShowExportPanel.connect(owner, [](bool shown) { DayListWindow().showExportPanel(shown); });
    hub.DayListWindow.connect(owner, []() -> QWidget* { return &DayListWindow(); });
}
