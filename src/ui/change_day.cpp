#include "ui/change_day.h"

#include "ui/shared_state.h"
#include "ui/window_hub.h"

void Change_Day(DayNumber dd)
{
    if (!IsInWorkingRange(dd))
        return;
    WindowHub& windows = Windows();
    DayNumber& sel = Shared().SelDay;
    if (sel > 0) {
        windows.Select_Day(sel);
        windows.Select_Day2(sel, 0);
    }
    if (sel == dd) {
        sel = NoDay;
        return;
    }
    windows.Select_Day3(dd);
    windows.Select_Day(dd);
    windows.Select_Day2(dd, -1);
    sel = dd;
}
