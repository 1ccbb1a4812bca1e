#include "app/connect_windows.h"

#include "ui/icon_service.h"
#include "ui/quit.h"
#include "ui/window_hub.h"
#include "views/day/day_sheet.h"
#include "views/help/help_window.h"
#include "views/month/month_window.h"
#include "views/names/first_names_window.h"
#include "views/preferences/preferences_window.h"
#include "views/stats/stat_windows.h"
#include "views/today/today_strip.h"

void ConnectWindows(QObject* mainWindow)
{
    StartIconService(mainWindow);
    Windows().Quit.connect(mainWindow, [] { QuitProgram(); });
    ConnectDaySheet(mainWindow);
    ConnectMonthView(mainWindow);
    ConnectFirstNames(mainWindow);
    ConnectStatistics(mainWindow);
    ConnectTodayStrip(mainWindow);
    ConnectHelp(mainWindow);
    ConnectPreferences(mainWindow);
}
