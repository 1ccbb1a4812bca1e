#include "app/connect_windows.h"

#include "help/help_window.h"
#include "names/first_names_window.h"
#include "views/day/day_sheet.h"
#include "views/month/month_window.h"
#include "views/stats/stat_window.h"
#include "views/today/today_strip.h"

void ConnectWindows()
{
    ConnectDaySheet();
    ConnectMonthView();
    ConnectFirstNames();
    ConnectStatistics();
    ConnectTodayStrip();
    ConnectHelp();
}
