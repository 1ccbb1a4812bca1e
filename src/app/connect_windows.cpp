#include "app/connect_windows.h"

#include "help/help_window.h"
#include "views/day/day_sheet.h"
#include "views/month/month_window.h"

void ConnectWindows()
{
    ConnectDaySheet();
    ConnectMonthView();
    ConnectHelp();
}
